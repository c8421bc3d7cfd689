/*
 * Forwards timeline edits to the shared SequenceCore and returns the handle itself, so calls can
 * be chained. Copies of a handle edit the same timeline, and on a default-made handle, which has
 * no core, the edits do nothing.
 */
#include "engine/tween/Sequence.h"

namespace Engine::Tweening {

Sequence& Sequence::Append(const Tween& tween) {
    // A tween handle with a null core adds nothing, because SequenceCore ignores null tweens.
    if (sequence_) sequence_->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (sequence_) sequence_->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    if (sequence_) sequence_->Insert(atSeconds, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (sequence_) sequence_->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (sequence_) sequence_->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    if (sequence_) sequence_->InsertCallback(atSeconds, std::move(callback));
    return *this;
}

}  // namespace Engine::Tweening
