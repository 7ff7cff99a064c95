/*
 * Forwards each building call to the SequenceCore behind the handle and returns the handle for
 * chaining. A refused addition is not reported to the caller.
 */
#include "engine/tween/Sequence.h"

#include "engine/tween/SequenceCore.h"

namespace engine {

// Null when core() yields nothing or a core of another type; the calls below then do nothing. The
// returned pointer keeps the core alive during the call.
std::shared_ptr<SequenceCore> Sequence::Seq() const { return std::dynamic_pointer_cast<SequenceCore>(core()); }

Sequence& Sequence::Append(const Tween& tween) {
  if (auto s = Seq()) s->Append(tween.core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto s = Seq()) s->Join(tween.core());
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  if (auto s = Seq()) s->Insert(atSeconds, tween.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = Seq()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (auto s = Seq()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
  if (auto s = Seq()) s->InsertCallback(atSeconds, std::move(callback));
  return *this;
}

}  // namespace engine
