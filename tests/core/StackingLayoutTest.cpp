/*
 * Checks the row and column layouts by building small trees of rects and comparing the children's
 * positions and the parent's size after a frame. A layout walks its shown children, places each by
 * its centre after the padding and spacing, and then takes their total length as its own size.
 * Hiding a child leads to a new pass, and a nested layout passes its change on to the one around
 * it. The expected numbers all follow from the same lengths, padding and spacing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/presentation/UIRePositionX.h"
#include "core/presentation/UIRePositionY.h"
#include "engine/objects/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane {
namespace {

// Rows and columns of children 100, 50 and 100 long with centred pivots, 10 padding and 5 spacing.
class StackingLayoutTest : public ::testing::Test {
 protected:
  // Adds a layout of type T over three sized children, below parent if one is given. The layout's
  // settings are filled in after it is added, so the expected positions hold once a frame has run.
  template <class T>
  T* Stack(const std::string& name, engine::GameObject* parent = nullptr, bool vertical = false) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    o->AddComponent<engine::RectTransform>()->SetSizeDelta({30, 30});
    for (float length : {100.0f, 50.0f, 100.0f}) {
      engine::GameObject* child = engine::GameObject::Create(name + std::to_string(static_cast<int>(length)), o);
      auto* rect = child->AddComponent<engine::RectTransform>();
      rect->SetSizeDelta(vertical ? engine::Vec2{30, length} : engine::Vec2{length, 30});
      // A recognisable start value: a coordinate still at 7 afterwards was not touched by the
      // layout.
      rect->SetAnchoredPosition({7, 7});
    }
    auto* layout = o->AddComponent<T>();
    layout->startPadding = 10;
    layout->spacing = 5;
    return layout;
  }
  // Reads the children in sibling order, hidden ones included. The cast needs each child's
  // transform to be a RectTransform, which Stack makes sure of.
  static std::vector<float> Along(const engine::GameObject* o, bool vertical) {
    std::vector<float> at;
    for (engine::GameObject* child : o->children()) {
      const engine::Vec2 p = static_cast<engine::RectTransform*>(child->transform())->anchoredPosition();
      at.push_back(vertical ? p.y : p.x);
    }
    return at;
  }
  static engine::Vec2 Size(const engine::GameObject* o) {
    return static_cast<engine::RectTransform*>(o->transform())->sizeDelta();
  }
  void Frame() { engine.StepFrame(0.016); }

  engine::Engine engine;
};

TEST_F(StackingLayoutTest, ARowPlacesItsShownChildrenAndTakesTheirLength) {
  struct Case {
    UIRePositionX::E_POS_DIR dir;
    bool firstHidden;
    std::vector<float> at;
    float width;
  };
  // Shown in full, the first child spans 10 to 110 with centre 60, the second 115 to 165 with
  // centre 140, and the third 170 to 270 with centre 220. The width is 270 less the padding of 10.
  // With the first hidden, the second starts at 10 + 5 = 15, giving centre 40, and the width is
  // 160. LEFT mirrors the signs.
  const Case cases[] = {
      {UIRePositionX::E_POS_DIR::RIGHT, false, {60, 140, 220}, 260},
      // The spacing is still left out before the hidden first child, so the next starts one spacing out.
      {UIRePositionX::E_POS_DIR::RIGHT, true, {7, 40, 120}, 160},
      {UIRePositionX::E_POS_DIR::LEFT, false, {-60, -140, -220}, 260},
  };
  for (const Case& c : cases) {
    UIRePositionX* row = Stack<UIRePositionX>("Row");
    row->dir = c.dir;
    if (c.firstHidden) row->gameObject()->GetChild(0)->SetActive(false);
    Frame();
    EXPECT_EQ(Along(row->gameObject(), false), c.at) << "first hidden " << c.firstHidden;
    EXPECT_FLOAT_EQ(Size(row->gameObject()).x, c.width);
    EXPECT_FLOAT_EQ(Size(row->gameObject()).y, 30) << "a row leaves its height alone";
    EXPECT_FLOAT_EQ(row->gameObject()->GetChild(1)->transform()->localPosition().y, 7)
        << "and its children's other coordinate";
  }
}

TEST_F(StackingLayoutTest, AColumnStacksDownOrUpAndReversedFromItsLastChild) {
  UIRePositionY* down = Stack<UIRePositionY>("Down", nullptr, true);
  UIRePositionY* up = Stack<UIRePositionY>("Up", nullptr, true);
  up->dir = UIRePositionY::E_POS_DIR::UP;
  // Reversed stacking begins with the last child, which gets -60, while the first ends up at -220.
  // The sibling order itself does not change.
  UIRePositionY* reversed = Stack<UIRePositionY>("Reversed", nullptr, true);
  reversed->isReverse = true;
  reversed->isSetSize = false;
  Frame();
  EXPECT_EQ(Along(down->gameObject(), true), (std::vector<float>{-60, -140, -220}));
  EXPECT_EQ(Along(up->gameObject(), true), (std::vector<float>{60, 140, 220}));
  EXPECT_EQ(Along(reversed->gameObject(), true), (std::vector<float>{-220, -140, -60}));
  EXPECT_FLOAT_EQ(Size(down->gameObject()).y, 260);
  EXPECT_FLOAT_EQ(Size(reversed->gameObject()).y, 30) << "without isSetSize the size is left alone";
}

TEST_F(StackingLayoutTest, HidingAChildRelaysTheRowWithinAFrameAndTheColumnAroundIt) {
  UIRePositionY* column = Stack<UIRePositionY>("Column", nullptr, true);
  UIRePositionX* row = Stack<UIRePositionX>("Row", column->gameObject());
  // The row was created as the column's fourth child; moved to the front, it pushes the other
  // three down. With a height of 40 its centre is at 10 + 20 = 30 and the next child starts at 55,
  // so its centre is at 105.
  row->gameObject()->SetAsFirstSibling();
  static_cast<engine::RectTransform*>(row->transform())->SetSizeDelta({0, 40});
  Frame();
  EXPECT_EQ(Along(column->gameObject(), true), (std::vector<float>{-30, -105, -185, -265}));

  row->gameObject()->GetChild(0)->SetActive(false);
  Frame();
  // The hidden child keeps its old 60, as a layout skips hidden children and does not reset them.
  EXPECT_EQ(Along(row->gameObject(), false), (std::vector<float>{60, 40, 120}));
  EXPECT_FLOAT_EQ(Size(row->gameObject()).x, 160);

  // The row's height change reaches the column through the nested relayout.
  static_cast<engine::RectTransform*>(row->transform())->SetSizeDelta({160, 80});
  // No frame is stepped after this call, so the column has to be laid out within it. The row's
  // extra 40 moves its own centre by 20, from -30 to -50, and the children below it by the full
  // 40, from -105 to -145.
  row->UpdatePosition();
  EXPECT_EQ(Along(column->gameObject(), true), (std::vector<float>{-50, -145, -225, -305}));
}

TEST_F(StackingLayoutTest, ALayoutEnabledAgainWatchesItsChildrenAgain) {
  UIRePositionX* row = Stack<UIRePositionX>("Row");
  Frame();
  row->SetEnabled(false);
  row->SetEnabled(true);
  row->gameObject()->GetChild(1)->SetActive(false);
  Frame();
  // The hidden middle child stays at 140 and takes no spacing: the last one starts at 110 + 5 =
  // 115 and has its centre at 165. The width is 100 + 5 + 100 = 205.
  EXPECT_EQ(Along(row->gameObject(), false), (std::vector<float>{60, 140, 165}));
  EXPECT_FLOAT_EQ(Size(row->gameObject()).x, 205);
}

}  // namespace
}  // namespace Quorvane
