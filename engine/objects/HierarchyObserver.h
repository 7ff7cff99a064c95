#pragma once
// Told when an object moves in the scene tree: to another parent or scene, or among its siblings. Engine
// modules that keep lists in tree order (the UI's canvas registry) stay in step through it.

namespace engine {

class GameObject;

class HierarchyObserver {
 public:
  virtual ~HierarchyObserver() = default;
  // Called after the move. oldParent is the parent before it (null for a scene root); for a move among
  // siblings it is the object's parent.
  virtual void OnHierarchyChanged(GameObject* object, GameObject* oldParent) = 0;
};

}  // namespace engine
