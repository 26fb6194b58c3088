#pragma once
// The binding table of a component class: the methods others may call by name (delayed calls,
// control events wired in scene files, the debug console) and the fields a scene file may set
// and the writer dumps. One table per class, extending its base class's, one line per entry:
//
//   const CallTable& callTable() const override {
//       static const CallTable table = CallTable::of<Prop>(Behaviour::callTable(),
//           {{"removeRigidbody", &Prop::removeRigidbody}, {"Levels", &Prop::Levels}},
//           {{"speed", &Prop::speed}, {"target", &Prop::target},
//            {"color", &Prop::color, &Prop::setColor}});
//       return table;
//   }
//
// Methods take nothing, an int, a float or a string. Fields are public members or a getter
// and setter pair (member functions or lambdas); their kind follows from the C++ type (see
// field_traits.hpp): int, float, bool, std::string, Vec2, Vec3, Color, enums (with a name
// table found by enumNames(E)), Handle<GameObject>, Handle<T> of a component, Prefab,
// std::shared_ptr<const T> assets, Event, and std::vector of each value kind. A number field
// may name the range a scene file can set it in: {"fontSize", &Text::fontSize, {1, 1000}};
// without one a float must lie within kDefaultLimits (binding_value.hpp).
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/binding_value.hpp"
#include "engine/core/field_traits.hpp"

namespace engine {

class CallTable {
  public:
    using Method = MethodBinding;

    template <class C>
    struct MethodEntry {
        std::string name;
        MethodBinding binding;

        MethodEntry(const char* n, void (C::*m)()) : name(n) {
            binding = {ArgKind::None,
                       [m](Component& c, const CallArgument&) { (static_cast<C&>(c).*m)(); }};
        }
        // A method with a result: the call by name drops it.
        template <class R>
        requires(!std::is_void_v<R>) MethodEntry(const char* n, R (C::*m)()) : name(n) {
            binding = {ArgKind::None,
                       [m](Component& c, const CallArgument&) { (void)(static_cast<C&>(c).*m)(); }};
        }
        MethodEntry(const char* n, void (C::*m)(int)) : name(n) {
            binding = {ArgKind::Int, [m](Component& c, const CallArgument& a) {
                           (static_cast<C&>(c).*m)(std::get<int>(a));
                       }};
        }
        MethodEntry(const char* n, void (C::*m)(float)) : name(n) {
            binding = {ArgKind::Float, [m](Component& c, const CallArgument& a) {
                           (static_cast<C&>(c).*m)(std::get<float>(a));
                       }};
        }
        MethodEntry(const char* n, void (C::*m)(const std::string&)) : name(n) {
            binding = {ArgKind::String, [m](Component& c, const CallArgument& a) {
                           (static_cast<C&>(c).*m)(std::get<std::string>(a));
                       }};
        }
        MethodEntry(const char* n, void (C::*m)(std::string)) : name(n) {
            binding = {ArgKind::String, [m](Component& c, const CallArgument& a) {
                           (static_cast<C&>(c).*m)(std::get<std::string>(a));
                       }};
        }
    };

    template <class C>
    struct FieldEntry {
        FieldBinding binding;

        // A public member (of C or of a base class of C).
        template <class M, class B>
        requires(!std::is_function_v<M> && std::is_base_of_v<B, C>)
            FieldEntry(const char* n, M B::*member) {
            binding = detail::memberField<C, M, B>(n, member);
        }
        // A number member with the range a scene file may set it in.
        template <class M, class B>
        requires(!std::is_function_v<M> && std::is_base_of_v<B, C>)
            FieldEntry(const char* n, M B::*member, FieldLimits limits) {
            binding = detail::memberField<C, M, B>(n, member);
            binding.limits = limits;
        }
        // A getter and a setter: member functions of C (or a base) or lambdas taking C.
        template <class G, class S>
        requires(!std::is_same_v<S, FieldLimits>) FieldEntry(const char* n, G getter, S setter) {
            binding = detail::accessorField<C>(n, std::move(getter), std::move(setter));
        }
        template <class G, class S>
        FieldEntry(const char* n, G getter, S setter, FieldLimits limits) {
            binding = detail::accessorField<C>(n, std::move(getter), std::move(setter));
            binding.limits = limits;
        }
    };

    CallTable() = default;

    // A table with the base class's entries and the given methods (and fields) of class C.
    template <class C>
    static CallTable of(const CallTable& base, std::initializer_list<MethodEntry<C>> methods,
                        std::initializer_list<FieldEntry<C>> fields = {}) {
        CallTable t = base;
        for (const auto& m : methods) t.methods_[m.name] = m.binding;
        for (const auto& f : fields) t.addField(f.binding);
        return t;
    }

    const MethodBinding* find(std::string_view name) const {
        auto it = methods_.find(name);
        return it == methods_.end() ? nullptr : &it->second;
    }
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    // Number of methods.
    std::size_t size() const { return methods_.size(); }
    const std::map<std::string, MethodBinding, std::less<>>& methods() const { return methods_; }

    const FieldBinding* field(std::string_view name) const;
    // In the order they were listed, base class first; a derived entry of the same name
    // replaces the base's in place.
    const std::vector<FieldBinding>& fields() const { return fields_; }

  private:
    void addField(const FieldBinding& f);

    std::map<std::string, MethodBinding, std::less<>> methods_;
    std::vector<FieldBinding> fields_;
};

}  // namespace engine
