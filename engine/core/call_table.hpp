#pragma once
// The methods a component class lets others call by name: delayed calls, buttons wired in the
// scenes and the debug console all go through this one table.
//
//   const CallTable& callTable() const override {
//       static const CallTable table = CallTable::of<Prop>(Behaviour::callTable(),
//           {{"removeRigidbody", &Prop::removeRigidbody}, {"OFFRotation", &Prop::OFFRotation}});
//       return table;
//   }
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;

class CallTable {
  public:
    using Method = std::function<void(Component&)>;

    CallTable() = default;

    // A table with the base class's entries and the given methods of class C.
    template <class C>
    static CallTable of(const CallTable& base,
                        std::initializer_list<std::pair<const char*, void (C::*)()>> methods) {
        CallTable t = base;
        for (const auto& [name, fn] : methods) {
            auto method = fn;
            t.methods_[name] = [method](Component& c) { (static_cast<C&>(c).*method)(); };
        }
        return t;
    }

    const Method* find(std::string_view name) const {
        auto it = methods_.find(name);
        return it == methods_.end() ? nullptr : &it->second;
    }
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::size_t size() const { return methods_.size(); }

  private:
    std::map<std::string, Method, std::less<>> methods_;
};

}  // namespace engine
