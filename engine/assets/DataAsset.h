#pragma once
// An authored data asset (assets/data/<address>.json): plain fields declared through Bind.

#include "engine/objects/Object.h"

namespace engine {

class Fields;

class DataAsset : public Object {
 public:
  virtual void Bind(Fields& fields) { (void)fields; }
  const std::string& address() const { return address_; }

 private:
  friend class Assets;
  std::string address_;
};

}  // namespace engine
