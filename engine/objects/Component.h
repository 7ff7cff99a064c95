#pragma once
// Base of every behaviour attached to a game object. The engine calls, in this order: Awake (when the object
// is first active), OnEnable, Start (before the first Update), Update, LateUpdate, OnDisable and OnDestroy.
// Update and LateUpdate are only called on components whose class overrides them, so components that do
// nothing per frame cost nothing per frame.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vector.h"
#include "engine/objects/Object.h"
#include "engine/reactive/Subscription.h"
#include "engine/routines/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Fields;
class Collider2D;

// The argument of a message sent by name (animation events, SendMessage).
struct MessageArg {
  float floatValue = 0;
  int intValue = 0;
  std::string stringValue;
  Vec2 vectorValue;  // a screen position and the like
};

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  // Kept by the object (it changes only when a RectTransform takes the plain Transform's place).
  Transform* transform() const { return transform_; }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy, and not yet destroyed.
  bool isActiveAndEnabled() const { return liveEnabled_; }
  // Whether the type overrides OnTriggerEnter2D or OnTriggerExit2D; physics tells only such components.
  bool handlesTriggers() const { return handlesTriggers_; }
  // Whether this is an AnimatorStateBehaviour; the animator asks on every state change it reports.
  bool isStateBehaviour() const { return isStateBehaviour_; }

  template <class T>
  T* GetComponent() const;

  // Authored fields, declared once: the template loader fills them and tools list them.
  virtual void Bind(Fields& fields) { (void)fields; }

  // Starts a routine owned by this component; it runs at once up to its first wait. It stops when the
  // component is destroyed or its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Released together when the component is destroyed.
  void AddSubscription(Subscription subscription) { subscriptions_.Add(std::move(subscription)); }
  SubscriptionBag& subscriptions() { return subscriptions_; }

  // Handlers for messages sent by name to the object (animation events and the like).
  void OnMessage(std::string name, std::function<void(const MessageArg&)> handler);
  bool ReceiveMessage(std::string_view name, const MessageArg& arg);

  // The registered type name, for messages and tools.
  std::string TypeName() const;

  // Lifecycle callbacks; the engine calls them, game code overrides them.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
  virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }

 private:
  friend class GameObject;
  friend class Engine;
  friend class TemplateLoader;
  friend class AnimatorStateBehaviour;

  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool liveEnabled_ = false;
  bool hasRoutines_ = false;
  bool wantsUpdate_ = false;
  bool wantsLateUpdate_ = false;
  bool handlesTriggers_ = true;  // set from the type by AddComponent
  bool isStateBehaviour_ = false;
  int updateSlot_ = -1;
  int lateUpdateSlot_ = -1;
  SubscriptionBag subscriptions_;
  std::unordered_map<std::string, std::function<void(const MessageArg&)>> messages_;
};

}  // namespace engine
