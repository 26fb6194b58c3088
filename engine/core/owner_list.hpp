#pragma once
// The sole owner of a list of heap objects (a scene's game objects, an object's components).
// It hands out plain pointers only, so nobody else can keep an object alive: what the engine
// destroys is gone, and every handle to it is empty.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

template <class T>
class OwnerList {
  public:
    OwnerList() = default;
    OwnerList(const OwnerList&) = delete;
    OwnerList& operator=(const OwnerList&) = delete;
    ~OwnerList() { clear(); }

    const std::vector<T*>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    T* operator[](std::size_t i) const { return items_[i]; }
    T* back() const { return items_.back(); }

    T& push(std::unique_ptr<T> item) { return insert(items_.size(), std::move(item)); }
    T& insert(std::size_t at, std::unique_ptr<T> item) {
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), item.get());
        return *item.release();
    }
    // Removes `item` from the list and hands over its ownership (null if it is not here).
    std::unique_ptr<T> take(const T& item) {
        auto it = std::find(items_.begin(), items_.end(), &item);
        if (it == items_.end()) return nullptr;
        std::unique_ptr<T> owned(*it);
        items_.erase(it);
        return owned;
    }
    // Deletes the items that match, after they have left the list.
    template <class Pred>
    void destroyIf(Pred pred) {
        std::vector<std::unique_ptr<T>> gone;
        std::erase_if(items_, [&](T* p) {
            if (!pred(*p)) return false;
            gone.emplace_back(p);
            return true;
        });
    }
    // Deletes everything, last first; each item has left the list before its destructor runs.
    void clear() {
        while (!items_.empty()) {
            std::unique_ptr<T> last(items_.back());
            items_.pop_back();
        }
    }

  private:
    std::vector<T*> items_;
};

}  // namespace engine
