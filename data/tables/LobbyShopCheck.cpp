/*
 * Cross-checks the loaded lobby and shop tables and returns the problems found as a list, without
 * changing a table. CheckLobbyShopTables() builds one checker, whose constructor looks up the
 * tables and whose Run() reports missing or empty ones, gathers the sellable store product ids and
 * then runs one check per table. The checks share small helpers for stages, waves, currencies,
 * products and rewards, so one rule holds wherever such a column appears. A null table pointer
 * means the table is not loaded, and the checks that need it are skipped. The product ids must be
 * gathered before the popup and sale checks, which look names up in that set.
 */
#include "data/tables/LobbyShopCheck.h"

#include <fmt/format.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/Localize.h"
#include "core/Tables.h"
#include "data/TableProblemList.h"
#include "data/tables/BankInfo.h"
#include "data/tables/CardInfo.h"
#include "data/tables/ContentsOpen.h"
#include "data/tables/FoodInfo.h"
#include "data/tables/JourneyInfo.h"
#include "data/tables/JourneyRewardInfo.h"
#include "data/tables/LocalPush.h"
#include "data/tables/PlayerUnitInfo.h"
#include "data/tables/ShopCurrency.h"
#include "data/tables/ShopProduct.h"
#include "data/tables/ShopProductPopup.h"
#include "data/tables/ShopProductSale.h"
#include "data/tables/SlotInfo.h"
#include "data/tables/StageInfo.h"
#include "data/tables/UnitCard.h"
#include "data/tables/UnitPromotion.h"
#include "data/tables/WeaponInfo.h"
#include "data/tables/WeaponPass.h"
#include "data/tables/WeaponStarterInfo.h"

namespace Quorvane {
namespace {

// Used in both directions by CheckGates(): a gate from 1 up to this number without a row is an
// error, and a row outside that range is a warning. A new gate needs this raised, or its absence
// goes unnoticed.
constexpr int32_t kContentGates = 19;
// The package types the shop, the offers and the stage result look up by number.
constexpr int32_t kPackageTypes[] = {100, 101, 102, 1000, 1001, 1002, 1003, 1004, 1005, 2001};
// Upper bound of the ids Currency() and CheckStarters() accept. Their messages spell the
// currencies out, so a new currency means editing those texts too.
constexpr int32_t kLastCurrency = 4;  // 1 money, 2 gems, 3 material, 4 candy
// Upper bound of the ids accepted for a type 2 reward; the message in Reward() lists the same four
// contents by hand.
constexpr int32_t kLastContent = 4;   // 1 training room, 2 skill cards, 3 hard mode, 4 start weapons

// Row labels for the problem list. A table with a two-part key gets the pair form, so unit 3 at
// level 2 shows as "(3, 2)".
std::string Key(int32_t key) { return std::to_string(key); }
std::string Key(int32_t first, int32_t second) { return fmt::format("({}, {})", first, second); }

// One pass over the loaded tables, collecting problems.
class LobbyShopChecker final : private TableProblemList {
 public:
  // The checker borrows the tables and owns none of them, so they must outlive it. A lookup may
  // give null; the members keep that null as the sign of a table that is not loaded.
  explicit LobbyShopChecker(const Tables& tables)
      : TableProblemList(tables.GetTable<Localize>()),
        stages_(tables.GetTable<StageInfo>()),
        weapons_(tables.GetTable<WeaponInfo>()),
        foods_(tables.GetTable<FoodInfo>()),
        cards_(tables.GetTable<CardInfo>()),
        gates_(tables.GetTable<ContentsOpen>()),
        journey_(tables.GetTable<JourneyInfo>()),
        journeyRewards_(tables.GetTable<JourneyRewardInfo>()),
        pass_(tables.GetTable<WeaponPass>()),
        starters_(tables.GetTable<WeaponStarterInfo>()),
        slots_(tables.GetTable<SlotInfo>()),
        unitCards_(tables.GetTable<UnitCard>()),
        promotions_(tables.GetTable<UnitPromotion>()),
        units_(tables.GetTable<PlayerUnitInfo>()),
        products_(tables.GetTable<ShopProduct>()),
        currencies_(tables.GetTable<ShopCurrency>()),
        popups_(tables.GetTable<ShopProductPopup>()),
        sales_(tables.GetTable<ShopProductSale>()),
        bank_(tables.GetTable<BankInfo>()),
        pushes_(tables.GetTable<LocalPush>()) {}

  // Meant for a single call per checker: it fills productIds_ and ends by giving the collected
  // problems away through Take().
  std::vector<TableProblem> Run() {
    // Gives -1 for a table that is not loaded, which keeps that case apart from a loaded table
    // with 0 rows; the two get different messages below.
    auto rows = [](const auto* table) { return table != nullptr ? static_cast<long>(table->DataList().size()) : -1L; };
    // StageInfo, WeaponInfo, FoodInfo and CardInfo are only looked into here, to resolve
    // references, so their absence is not reported by this list; lookups into them are skipped
    // when they are null.
    const std::pair<const char*, long> loaded[] = {{"ContentsOpen", rows(gates_)},
                                                   {"JourneyInfo", rows(journey_)},
                                                   {"JourneyRewardInfo", rows(journeyRewards_)},
                                                   {"WeaponPass", rows(pass_)},
                                                   {"WeaponStarterInfo", rows(starters_)},
                                                   {"SlotInfo", rows(slots_)},
                                                   {"UnitCard", rows(unitCards_)},
                                                   {"UnitPromotion", rows(promotions_)},
                                                   {"PlayerUnitInfo", rows(units_)},
                                                   {"ShopProduct", rows(products_)},
                                                   {"ShopCurrency", rows(currencies_)},
                                                   {"ShopProductPopup", rows(popups_)},
                                                   {"ShopProductSale", rows(sales_)},
                                                   {"BankInfo", rows(bank_)},
                                                   {"LocalPush", rows(pushes_)}};
    // Reporting does not stop the run. The checks below still go through the tables that did load,
    // so one pass shows as many problems as possible.
    for (const auto& [name, count] : loaded) {
      if (count < 0) Error(name, "", "", "the table is not loaded (see the load errors above)");
      if (count == 0) Error(name, "", "", "the table has no rows (see the load errors above)");
    }
    // Every store product id the tables sell; offers and sales may name any of them.
    if (products_ != nullptr) {
      // Ids from three tables go into one set, so a popup may name a package, a currency offer or
      // a bank payout alike. The set merges duplicates silently; CheckProducts() looks for repeats
      // within ShopProduct itself.
      for (const auto& p : products_->DataList()) productIds_.insert(p.product_id);
    }
    if (currencies_ != nullptr) {
      for (const auto& c : currencies_->DataList()) productIds_.insert(c.product_id);
    }
    if (bank_ != nullptr) {
      for (const auto& b : bank_->DataList()) productIds_.insert(b.product_id);
    }
    // A currency offer sold for gems has no store product and adds an empty id above. It is taken
    // out so that the set holds nothing but ids that are really sold.
    productIds_.erase("");
    CheckGates();
    CheckJourney();
    CheckJourneyRewards();
    CheckWeaponPass();
    CheckStarters();
    CheckSlots();
    CheckUnitCards();
    CheckPromotions();
    CheckUnits();
    CheckProducts();
    CheckCurrencies();
    CheckPopups();
    CheckSales();
    CheckBank();
    CheckPushes();
    return Take();
  }

 private:
  // Tests just that a name is given; whether a sprite of that name exists is not looked up.
  void Sprite(std::string_view table, const std::string& row, std::string_view column, const std::string& name) {
    if (name.empty()) Error(table, row, column, "the sprite name is empty");
  }
  // A stage the progression compares with: one with a StageInfo row.
  void Stage(std::string_view table, const std::string& row, std::string_view column, int32_t stage) {
    if (stages_ != nullptr && stages_->GetData(stage) == nullptr) {
      Error(table, row, column, "stage {} has no StageInfo row", stage);
    }
  }
  // The best wave needed on stage: 0 (none) up to the stage's last wave.
  void Wave(std::string_view table, const std::string& row, std::string_view column, int32_t stage, int32_t wave) {
    // With no row for the stage there is no last wave to compare with, so the upper bound is
    // skipped; the callers run Stage() on the same number, which reports the missing row. For a
    // stage of 50 waves, 0 and 50 pass, while 51 and -1 are errors.
    const StageInfoData* s = stages_ != nullptr ? stages_->GetData(stage) : nullptr;
    if (wave < 0) {
      Error(table, row, column, "wave {} is below 0", wave);
    } else if (s != nullptr && wave > s->wave_count) {
      Error(table, row, column, "wave {} is past stage {}'s last wave {}", wave, stage, s->wave_count);
    }
  }
  void Currency(std::string_view table, const std::string& row, std::string_view column, int32_t id) {
    if (id < 1 || id > kLastCurrency) {
      Error(table, row, column, "currency {} is not one of 1 money, 2 gems, 3 material, 4 candy", id);
    }
  }
  // Valid only once Run() has filled productIds_; called earlier, it would report any non-empty id
  // as unsold.
  void Product(std::string_view table, const std::string& row, std::string_view column, const std::string& id) {
    if (id.empty()) {
      Error(table, row, column, "the store product id is empty");
    } else if (productIds_.count(id) == 0) {
      Error(table, row, column, "store product '{}' is sold by no ShopProduct, ShopCurrency or BankInfo row", id);
    }
  }
  // A reward triple of the reward vocabulary; columns are the type, id and amount columns.
  void Reward(std::string_view table, const std::string& row, const std::string& typeColumn,
              const std::string& idColumn, const std::string& valueColumn, int32_t type, int32_t id, int32_t value) {
    // The type decides what the id means: id 3 is material under type 1, hard mode under type 2,
    // and a weapon or food id under types 3 and 4. That is why each case checks the id against its
    // own source.
    switch (type) {
      case 1:
        Currency(table, row, idColumn, id);
        break;
      case 2:
        // The range is tested first, so an unknown content gives one error and not a second one
        // for the missing display row. Content 3 is looked up under the pair (2, 3).
        if (id < 1 || id > kLastContent) {
          Error(table, row, idColumn,
                "content {} is not one of 1 training room, 2 skill cards, 3 hard mode, 4 "
                "start weapons",
                id);
        } else if (journeyRewards_ != nullptr && journeyRewards_->GetData({type, id}) == nullptr) {
          Error(table, row, idColumn, "content reward {} has no JourneyRewardInfo row", Key(type, id));
        }
        break;
      case 3:
        // Weapon rows are keyed by weapon and level, and a rewarded weapon must at least exist at
        // level 1.
        if (weapons_ != nullptr && weapons_->GetData({id, 1}) == nullptr) {
          Error(table, row, idColumn, "weapon {} has no WeaponInfo row at level 1", id);
        }
        break;
      case 4:
        if (foods_ != nullptr && foods_->GetData(id) == nullptr) {
          Error(table, row, idColumn, "food {} has no FoodInfo row", id);
        }
        break;
      default:
        // Leaves before the amount check, since an amount says nothing when the type is unknown.
        // The other cases break and reach that check, so a bad id and a bad amount in one row give
        // two errors.
        Error(table, row, typeColumn, "reward type {} is not one of 1 currency, 2 content, 3 weapon, 4 food", type);
        return;
    }
    if (value <= 0) Error(table, row, valueColumn, "the reward amount {} is not above 0", value);
  }
  // Tables read by order: the rows must be numbered 1, 2, 3 ... in authored order.
  template <class T, class F>
  void Order(std::string_view table, const T* t, std::string_view column, F key) {
    // Callers may pass a table that is not loaded, which is why some of them call this before
    // their own null check.
    if (t == nullptr) return;
    int32_t expected = 1;
    for (const auto& r : t->DataList()) {
      // Stops at the first mismatch, because one gap shifts the rows after it and would report
      // them all. Rows 1, 2, 4, 5 give a single error at row 4, expecting 3; a repeated number, as
      // in 1, 2, 2, is caught the same way.
      if (key(r) != expected) {
        Error(table, Key(key(r)), column, "expected {} here: the rows are numbered 1, 2, 3 ... in order", expected);
        return;
      }
      ++expected;
    }
  }

  void CheckGates() {
    if (gates_ == nullptr) return;
    // Walks the gate numbers and not the rows, since a gap cannot be seen from the rows that
    // exist.
    for (int32_t gate = 1; gate <= kContentGates; ++gate) {
      if (gates_->GetData(gate) == nullptr) Error("ContentsOpen", Key(gate), "", "content gate {} has no row", gate);
    }
    for (const auto& g : gates_->DataList()) {
      const std::string row = Key(g.idx);
      // A surplus row is a warning and not an error, and its other columns are still checked.
      if (g.idx < 1 || g.idx > kContentGates) Warning("ContentsOpen", row, "idx", "not a content gate (1 to 19)");
      Stage("ContentsOpen", row, "stage", g.stage);
      Wave("ContentsOpen", row, "wave", g.stage, g.wave);
      Text("ContentsOpen", row, "name", g.name);
      Text("ContentsOpen", row, "desc", g.desc);
      // An id of 0 or less means the popup gives no reward, so the amount is then left unchecked.
      if (g.reward_idx > 0) {
        Currency("ContentsOpen", row, "reward_idx", g.reward_idx);
        if (g.reward_value <= 0) Error("ContentsOpen", row, "reward_value", "the reward amount is not above 0");
      }
    }
  }

  void CheckJourney() {
    if (journey_ == nullptr) return;
    for (const auto& j : journey_->DataList()) {
      const std::string row = Key(j.idx);
      Stage("JourneyInfo", row, "stage", j.stage);
      if (j.modetype != 1 && j.modetype != 2) {
        Error("JourneyInfo", row, "modetype", "mode {} is not 1 (normal) or 2 (hard)", j.modetype);
      }
      // Both tracks must carry a full reward. There is no "no reward" type here, so a type of 0 on
      // either track ends in the error for unknown types.
      Reward("JourneyInfo", row, "reward_type_1", "reward_idx_1", "reward_value_1", j.reward_type_1, j.reward_idx_1,
             j.reward_value_1);
      if (j.reward1_ad_check != 0 && j.reward1_ad_check != 1) {
        Error("JourneyInfo", row, "reward1_ad_check", "{} is not 0 or 1", j.reward1_ad_check);
      }
      Reward("JourneyInfo", row, "reward_type_2", "reward_idx_2", "reward_value_2", j.reward_type_2, j.reward_idx_2,
             j.reward_value_2);
    }
  }

  void CheckJourneyRewards() {
    if (journeyRewards_ == nullptr) return;
    for (const auto& r : journeyRewards_->DataList()) {
      // The label is the table's own key pair, the same form Reward() prints when it misses a
      // content row.
      const std::string row = Key(r.reward_type_1, r.reward_idx_1);
      if (r.reward_type_1 < 1 || r.reward_type_1 > 4) {
        Error("JourneyRewardInfo", row, "reward_type_1", "reward type {} is not one of 1 to 4", r.reward_type_1);
      }
      Text("JourneyRewardInfo", row, "name", r.name);
      Sprite("JourneyRewardInfo", row, "icon", r.icon);
    }
  }

  void CheckWeaponPass() {
    Order("WeaponPass", pass_, "idx", [](const WeaponPassData& p) { return p.idx; });
    if (pass_ == nullptr) return;
    // Starting from 0 makes the first threshold at least 1.
    int32_t previous = 0;
    for (const auto& p : pass_->DataList()) {
      const std::string row = Key(p.idx);
      Reward("WeaponPass", row, "reward_type", "reward_idx", "reward_value", p.reward_type, p.reward_idx,
             p.reward_value);
      if (p.caps <= previous) {
        Error("WeaponPass", row, "caps", "{} does not rise above the previous threshold {}", p.caps, previous);
      }
      // Updated even after an error, so each row is compared with its direct neighbour. With
      // thresholds 10, 5, 7 only the 5 is reported, as 7 rises above 5.
      previous = p.caps;
    }
  }

  void CheckStarters() {
    if (starters_ == nullptr) return;
    for (const auto& s : starters_->DataList()) {
      const std::string row = Key(s.weapon_idx);
      if (weapons_ != nullptr && weapons_->GetData({s.weapon_idx, 1}) == nullptr) {
        Error("WeaponStarterInfo", row, "weapon_idx", "weapon {} has no WeaponInfo row at level 1", s.weapon_idx);
      }
      // The lower bound is 2, not 1, so money is refused as the price of a start weapon although
      // it is a valid currency elsewhere.
      if (s.price_type < 2 || s.price_type > kLastCurrency) {
        Error("WeaponStarterInfo", row, "price_type", "currency {} is not one of 2 gems, 3 material, 4 candy",
              s.price_type);
      }
      if (s.price <= 0) Error("WeaponStarterInfo", row, "price", "the price {} is not above 0", s.price);
    }
  }

  void CheckSlots() {
    if (slots_ == nullptr) return;
    for (const auto& s : slots_->DataList()) {
      // A price of 0 passes; only a negative one is an error.
      if (s.open_cost < 0) Error("SlotInfo", Key(s.slot_idx), "open_cost", "the price {} is below 0", s.open_cost);
    }
  }

  void CheckUnitCards() {
    Order("UnitCard", unitCards_, "level", [](const UnitCardData& u) { return u.level; });
    // The empty case must leave here, because back() below needs at least one row.
    if (unitCards_ == nullptr || unitCards_->DataList().empty()) return;
    const auto& list = unitCards_->DataList();
    // Covers the rows before the last, which needs a rule of its own. Writing i + 1 < size avoids
    // a subtraction on an unsigned size.
    for (size_t i = 0; i + 1 < list.size(); ++i) {
      const UnitCardData& u = list[i];
      // Tested before the general "not above 0" case so that an early end marker gets its own
      // message. Copies of 2, 4, -1 pass; 2, -1, -1 is an error at level 2, because the list would
      // end before its last row.
      if (u.cost_card == -1) {
        Error("UnitCard", Key(u.level), "cost_card", "-1 closes the levels before the last row");
      } else if (u.cost_card <= 0) {
        Error("UnitCard", Key(u.level), "cost_card", "{} copies is not above 0", u.cost_card);
      }
      if (u.cost_gas < 0) Error("UnitCard", Key(u.level), "cost_gas", "the price {} is below 0", u.cost_gas);
    }
    // The closing -1 belongs to the top level, so adding a level means giving the old last row a
    // real cost and moving the -1 to the new one.
    if (list.back().cost_card != -1) {
      Error("UnitCard", Key(list.back().level), "cost_card", "the top level must close the list with -1, not {}",
            list.back().cost_card);
    }
  }

  void CheckPromotions() {
    if (promotions_ == nullptr) return;
    for (const auto& p : promotions_->DataList()) {
      const std::string row = Key(p.unit_idx, p.level);
      if (units_ != nullptr && units_->GetData(p.unit_idx) == nullptr) {
        Error("UnitPromotion", row, "unit_idx", "unit {} has no PlayerUnitInfo row", p.unit_idx);
      }
      // Promotion levels and card levels share one numbering, so a promotion at a level UnitCard
      // does not list is an error.
      if (unitCards_ != nullptr && unitCards_->GetData(p.level) == nullptr) {
        Error("UnitPromotion", row, "level", "level {} has no UnitCard row", p.level);
      }
      // The buff id is looked up among the card ids, since a card and its buff share one number.
      if (cards_ != nullptr && cards_->GetData(p.enforce_idx) == nullptr) {
        Error("UnitPromotion", row, "enforce_idx", "buff {} has no CardInfo row", p.enforce_idx);
      }
      if (p.enforce_value < 0) Error("UnitPromotion", row, "enforce_value", "the value {} is below 0", p.enforce_value);
      Sprite("UnitPromotion", row, "image", p.image);
    }
  }

  void CheckUnits() {
    if (units_ == nullptr) return;
    for (const auto& u : units_->DataList()) {
      Text("PlayerUnitInfo", Key(u.unit_idx), "army_name", u.army_name);
      Sprite("PlayerUnitInfo", Key(u.unit_idx), "image", u.image);
    }
  }

  void CheckProducts() {
    if (products_ == nullptr) return;
    // These packages are fetched by fixed number, so each needs a row even though no table refers
    // to it. Rows with other numbers are allowed.
    for (int32_t type : kPackageTypes) {
      if (products_->GetData(type) == nullptr) Error("ShopProduct", Key(type), "", "package {} has no row", type);
    }
    std::set<std::string> seen;
    for (const auto& p : products_->DataList()) {
      const std::string row = Key(p.idx);
      Text("ShopProduct", row, "name", p.name);
      Text("ShopProduct", row, "desc", p.desc);
      if (p.product_id.empty()) {
        Error("ShopProduct", row, "product_id", "the store product id is empty");
      } else if (!seen.insert(p.product_id).second) {
        // The first row with an id is accepted and later ones are reported. An empty id is handled
        // before the insert, so two rows without an id are not also called duplicates.
        Error("ShopProduct", row, "product_id", "store product '{}' is already another row's", p.product_id);
      }
      if (p.buff_value < 0) Error("ShopProduct", row, "buff_value", "the buff {} is below 0", p.buff_value);
      // The three lists are read in parallel by index. If the lengths differ, the items are
      // skipped, because indexing by the type list could run past the end of a shorter one. Three
      // empty lists pass.
      if (p.reward_idx.size() != p.reward_type.size() || p.reward_value.size() != p.reward_type.size()) {
        Error("ShopProduct", row, "reward_idx", "the reward lists differ in length ({}, {} and {} items)",
              p.reward_type.size(), p.reward_idx.size(), p.reward_value.size());
      } else {
        for (size_t i = 0; i < p.reward_type.size(); ++i) {
          // The item number goes into the column name, counted from 1, so the second id is
          // reported as "reward_idx item 2".
          Reward("ShopProduct", row, fmt::format("reward_type item {}", i + 1),
                 fmt::format("reward_idx item {}", i + 1), fmt::format("reward_value item {}", i + 1), p.reward_type[i],
                 p.reward_idx[i], p.reward_value[i]);
        }
      }
      // 99 is the highest discount accepted; at 100 the price would be nothing.
      if (p.sale >= 100) Error("ShopProduct", row, "sale", "a discount of {}% leaves nothing to pay", p.sale);
      if (p.double_sale >= 100) {
        Error("ShopProduct", row, "double_sale", "a discount of {}% leaves nothing to pay", p.double_sale);
      }
    }
  }

  void CheckCurrencies() {
    if (currencies_ == nullptr) return;
    for (const auto& c : currencies_->DataList()) {
      const std::string row = Key(c.idx);
      if (c.cost_gem < 0) {
        // An offer needs a store product, a gem price or both. A price of 0 is therefore fine
        // beside a product id and an error without one, while a negative price is an error in
        // either case.
        Error("ShopCurrency", row, "cost_gem", "the price {} is below 0", c.cost_gem);
      } else if (c.product_id.empty() && c.cost_gem == 0) {
        Error("ShopCurrency", row, "product_id", "the offer has neither a store product nor a gem price");
      }
      Reward("ShopCurrency", row, "reward_type", "reward_idx", "reward_value", c.reward_type, c.reward_idx,
             c.reward_value);
    }
  }

  void CheckPopups() {
    if (popups_ == nullptr) return;
    for (const auto& p : popups_->DataList()) {
      // Popups are labelled by store product id, so the label is a reference to the row's own
      // string and needs no copy.
      const std::string& row = p.product_id;
      Product("ShopProductPopup", row, "product_id", p.product_id);
      Stage("ShopProductPopup", row, "stage", p.stage);
      Wave("ShopProductPopup", row, "wave", p.stage, p.wave);
      if (p.count_fail < 0) Error("ShopProductPopup", row, "count_fail", "{} failed runs is below 0", p.count_fail);
      // A sale_idx of 0 or less means the popup names no sale.
      if (p.sale_idx > 0 && sales_ != nullptr && sales_->GetData(p.sale_idx) == nullptr) {
        Error("ShopProductPopup", row, "sale_idx", "sale {} has no ShopProductSale row", p.sale_idx);
      }
    }
  }

  void CheckSales() {
    if (sales_ == nullptr) return;
    for (const auto& s : sales_->DataList()) {
      const std::string row = Key(s.idx);
      // Stage 0 stands for no stage condition and would otherwise be reported for having no
      // StageInfo row.
      if (s.stage != 0) Stage("ShopProductSale", row, "stage", s.stage);
      // Each listed purchase must be something the tables sell; an empty list passes, but an empty
      // id inside it does not.
      for (const auto& id : s.buy_product) Product("ShopProductSale", row, "buy_product", id);
      Product("ShopProductSale", row, "product_id", s.product_id);
    }
  }

  void CheckBank() {
    // Handles a null table itself, so the order of this call and the null check below does not
    // matter.
    Order("BankInfo", bank_, "bank_level", [](const BankInfoData& b) { return b.bank_level; });
    if (bank_ == nullptr) return;
    int32_t previous = 0;
    for (const auto& b : bank_->DataList()) {
      const std::string row = Key(b.bank_level);
      // Each level must store more than the one before, and the first more than 0, although the
      // column's own range admits 0. Limits of 500, 800, 800 give one error, at level 3.
      if (b.gem_max <= previous) {
        Error("BankInfo", row, "gem_max", "{} gems does not rise above the previous level's {}", b.gem_max, previous);
      }
      previous = b.gem_max;
      if (b.product_id.empty()) Error("BankInfo", row, "product_id", "the store product id is empty");
    }
  }

  void CheckPushes() {
    if (pushes_ == nullptr) return;
    for (const int32_t id : {1, 2}) {
      if (pushes_->GetData(id) == nullptr) {
        // A missing reminder is a warning because the game merely goes without it.
        Warning("LocalPush", Key(id), "", "no row: the {} reminder is never set",
                id == 1 ? "offline-reward" : "free-gem");
      }
    }
    for (const auto& p : pushes_->DataList()) {
      const std::string row = Key(p.idx);
      if (p.idx != 1 && p.idx != 2)
        Warning("LocalPush", row, "idx", "only reminders 1 and 2 are set; this row is skipped");
      // Texts are checked for skipped rows too, so an extra row can give a warning as well as text
      // problems.
      Text("LocalPush", row, "title", p.title);
      Text("LocalPush", row, "desc", p.desc);
    }
  }

  // Borrowed pointers, null when the table is not loaded; test them before each use.
  const StageInfo* stages_;
  const WeaponInfo* weapons_;
  const FoodInfo* foods_;
  const CardInfo* cards_;
  const ContentsOpen* gates_;
  const JourneyInfo* journey_;
  const JourneyRewardInfo* journeyRewards_;
  const WeaponPass* pass_;
  const WeaponStarterInfo* starters_;
  const SlotInfo* slots_;
  const UnitCard* unitCards_;
  const UnitPromotion* promotions_;
  const PlayerUnitInfo* units_;
  const ShopProduct* products_;
  const ShopCurrency* currencies_;
  const ShopProductPopup* popups_;
  const ShopProductSale* sales_;
  const BankInfo* bank_;
  const LocalPush* pushes_;
  // Holds copies of the ids, filled once at the start of Run() and read by Product().
  std::set<std::string> productIds_;
};

}  // namespace

// The checker lives for this one call, so each check starts with an empty problem list and id set.
std::vector<TableProblem> CheckLobbyShopTables(const Tables& tables) { return LobbyShopChecker(tables).Run(); }

}  // namespace Quorvane
