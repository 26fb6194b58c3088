#pragma once
// A list of members that know their own place in it, so joining and leaving cost O(1) however
// long it is (frame hook visit lists, animators, tween shakers, renderers of a batch).
//
// Each member keeps its slot, an integer that is -1 while it is not on the list; `SlotOf` says
// where (a functor returning a reference to it). Two kinds of list:
//  - SlotOrder::Kept keeps the order members joined in. Leaving leaves a hole (a null) that
//    passes skip; compact() closes the holes, never during a pass.
//  - SlotOrder::Any moves the last member into the place of one that leaves: never a hole, the
//    order changes. Members must not leave during a pass over it.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class SlotOrder { Kept, Any };

template <class T, class SlotOf, SlotOrder Order = SlotOrder::Kept>
class SlotList {
  public:
    explicit SlotList(SlotOf slotOf = {}) : slotOf_(std::move(slotOf)) {}
    SlotList(const SlotList&) = delete;
    SlotList& operator=(const SlotList&) = delete;

    bool contains(T& item) const {
        const auto s = slotOf_(item);
        return s >= 0 && static_cast<std::size_t>(s) < items_.size() &&
               items_[static_cast<std::size_t>(s)] == &item;
    }
    // Appends; false when it is on the list already.
    bool add(T& item) {
        if (contains(item)) return false;
        slotOf_(item) = static_cast<Slot>(items_.size());
        items_.push_back(&item);
        return true;
    }
    // False when it was not on the list.
    bool remove(T& item) {
        if (!contains(item)) return false;
        const auto at = static_cast<std::size_t>(slotOf_(item));
        slotOf_(item) = -1;
        if constexpr (Order == SlotOrder::Kept) {
            items_[at] = nullptr;
            ++holes_;
        } else {
            T* last = items_.back();
            items_[at] = last;
            slotOf_(*last) = static_cast<Slot>(at);
            items_.pop_back();
        }
        return true;
    }

    // Members on the list.
    std::size_t size() const { return items_.size() - holes_; }
    bool empty() const { return size() == 0; }
    std::size_t holes() const { return holes_; }
    // Every slot in order; in a Kept list, holes are null.
    const std::vector<T*>& slots() const { return items_; }

    // Calls f(member) for each member on the list when the pass began, in order. Members that
    // join during the pass wait for the next; one that leaves is skipped from then on.
    template <class F>
    void visit(F&& f) {
        const std::size_t n = items_.size();
        if (n == 0) return;
        ++passes_;
        for (std::size_t i = 0; i < n; ++i)
            if (T* item = items_[i]) f(*item);
        --passes_;
    }
    bool inPass() const { return passes_ > 0; }

    // Closes the holes of a Kept list, keeping the order; does nothing during a pass.
    void compact() {
        if (holes_ == 0 || passes_ > 0) return;
        std::size_t j = 0;
        for (T* item : items_) {
            if (!item) continue;
            slotOf_(*item) = static_cast<Slot>(j);
            items_[j++] = item;
        }
        items_.resize(j);
        holes_ = 0;
    }
    // Compacts only once holes are a quarter of the slots and at least `minHoles`.
    void compactIfSparse(std::size_t minHoles) {
        if (holes_ >= minHoles && holes_ * 4 >= items_.size()) compact();
    }
    // Takes every member off the list.
    void clear() {
        for (T* item : items_)
            if (item) slotOf_(*item) = -1;
        items_.clear();
        holes_ = 0;
    }

  private:
    using Slot =
        std::remove_reference_t<decltype(std::declval<const SlotOf&>()(std::declval<T&>()))>;
    static_assert(std::is_signed_v<Slot>, "a slot is a signed integer, -1 when not listed");

    SlotOf slotOf_;
    std::vector<T*> items_;
    std::size_t holes_ = 0;
    int passes_ = 0;
};

}  // namespace engine
