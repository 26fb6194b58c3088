/*
 * Keeps canvases and minimap markers as handles and hands out fresh, ordered lists of those that
 * are active and enabled. Reading skips entries whose object is gone; the next add or removal on
 * the same list sweeps them out. The returned raw pointers are a snapshot, to be fetched again
 * rather than kept.
 */
#include "engine/ui/ui_registry.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "engine/ui/minimap.hpp"

namespace engine {
namespace {

template <class T>
void addOnce(std::vector<Handle<T>>& list, T& item) {
    std::erase_if(list, [](const Handle<T>& h) { return h.expired(); });
    // Adding the same item twice keeps one entry, so it is not listed twice.
    for (const auto& h : list)
        if (h.get() == &item) return;
    list.emplace_back(item);
}

template <class T>
void remove(std::vector<Handle<T>>& list, T& item) {
    std::erase_if(list, [&](const Handle<T>& h) { return h.expired() || h.get() == &item; });
}

template <class T>
std::vector<T*> live(const std::vector<Handle<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const auto& h : list)
        if (T* t = h.get(); t && t->isActiveAndEnabled()) out.push_back(t);
    std::stable_sort(out.begin(), out.end(), [](const T* a, const T* b) {
        return a->creationOrder() < b->creationOrder();
    });
    return out;
}

}  // namespace

void UiRegistry::setScreenSize(int width, int height) {
    hasScreenSize_ = true;
    // A window that reports 0 by 0 is stored as 1 by 1, so canvases are not given an empty size.
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    for (Canvas* c : canvases()) c->setScreenSize(width_, height_);
}

std::vector<Canvas*> UiRegistry::canvases() const {
    std::vector<Canvas*> out = live(canvases_);
    // live() has already sorted by creation, and a stable sort keeps that order among equals: A
    // (order 1), B (0) and C (0), created in that order, come out as B, C, A.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return out;
}

std::vector<MinimapMarker*> UiRegistry::markers() const {
    return live(markers_);
}

void UiRegistry::addCanvas(Canvas& canvas) {
    addOnce(canvases_, canvas);
}
void UiRegistry::removeCanvas(Canvas& canvas) {
    remove(canvases_, canvas);
}
void UiRegistry::addMarker(MinimapMarker& marker) {
    addOnce(markers_, marker);
}
void UiRegistry::removeMarker(MinimapMarker& marker) {
    remove(markers_, marker);
}

}  // namespace engine
