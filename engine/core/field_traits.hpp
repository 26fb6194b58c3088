/*
 * Builds FieldBinding entries whose closures cast a Component to its class and move the field
 * through FieldValue, a sequence of FieldScalar items. ValueTraits treats a plain field as a
 * sequence of one and a std::vector as one item per element; ScalarTraits converts each item.
 * describe takes the kind and its extras from the same traits, so a binding's description matches
 * its conversions. The casts to the class are unchecked: a binding must be given a component of
 * the class it was made for.
 */
#pragma once
// How a C++ field type maps to a field kind of the binding tables, and how its values move in
// and out of FieldValue. Used by CallTable's field entries; the templates are instantiated in
// the classes' own sources, where the component types are complete.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/binding_value.hpp"

namespace engine {

class Event;

namespace detail {

// Fallback for unmapped types: it lets describe stop the build with a readable message.
template <class T>
struct ScalarTraits {
    static constexpr bool supported = false;
};

// The scalar must hold exactly T. An int scalar given to a float field makes std::get throw
// std::bad_variant_access; nothing is converted.
template <class T, FieldKind K>
struct PlainScalar {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = K;
    static FieldScalar to(const T& v) { return v; }
    static T from(const FieldScalar& s) { return std::get<T>(s); }
};

template <>
struct ScalarTraits<int> : PlainScalar<int, FieldKind::Int> {};
template <>
struct ScalarTraits<float> : PlainScalar<float, FieldKind::Float> {};
template <>
struct ScalarTraits<bool> : PlainScalar<bool, FieldKind::Bool> {};
template <>
struct ScalarTraits<std::string> : PlainScalar<std::string, FieldKind::String> {};
template <>
struct ScalarTraits<Vec2> : PlainScalar<Vec2, FieldKind::Vec2> {};
template <>
struct ScalarTraits<Vec3> : PlainScalar<Vec3, FieldKind::Vec3> {};
template <>
struct ScalarTraits<Color> : PlainScalar<Color, FieldKind::Color> {};
template <>
struct ScalarTraits<Prefab> : PlainScalar<Prefab, FieldKind::Prefab> {};
// This full specialization wins over the Handle<T> one below, so object handles get their own kind
// and need no target type or cast.
template <>
struct ScalarTraits<Handle<GameObject>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Object;
    static FieldScalar to(const Handle<GameObject>& v) { return ObjectRef{v}; }
    static Handle<GameObject> from(const FieldScalar& s) { return std::get<ObjectRef>(s).handle; }
};

// Enums need a name table next to them, found by argument-dependent lookup:
//   const engine::EnumNames& enumNames(TextAlignment);
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { enumNames(e) } -> std::convertible_to<const EnumNames&>;
};

// Enums travel as int. E{} only selects the enumNames overload, and from casts the number without
// consulting the names.
template <NamedEnum E>
struct ScalarTraits<E> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Enum;
    static const EnumNames* names() { return &enumNames(E{}); }
    static FieldScalar to(const E& v) { return static_cast<int>(v); }
    static E from(const FieldScalar& s) { return static_cast<E>(std::get<int>(s)); }
};

template <class T>
struct ScalarTraits<Handle<T>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Component;
    static std::type_index target() { return typeid(T); }
    static bool accepts(const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; }
    static FieldScalar to(const Handle<T>& v) { return ComponentRef{Handle<Component>(v)}; }
    // A gone component or one of another type ends up as a null pointer in the dynamic_cast, so
    // the field is cleared; accepts lets a caller test the type beforehand.
    static Handle<T> from(const FieldScalar& s) {
        return Handle<T>(dynamic_cast<T*>(std::get<ComponentRef>(s).handle.get()));
    }
};

template <class T>
struct ScalarTraits<std::shared_ptr<const T>> {
    static constexpr bool supported = true;
    static constexpr FieldKind kind = FieldKind::Asset;
    static std::type_index target() { return typeid(T); }
    static FieldScalar to(const std::shared_ptr<const T>& v) {
        return AssetRef{std::shared_ptr<const void>(v)};
    }
    // The type was erased to const void, so this cast can't verify it: the asset must have been
    // stored as a T, which target() names. Ownership stays shared throughout.
    static std::shared_ptr<const T> from(const FieldScalar& s) {
        return std::static_pointer_cast<const T>(std::get<AssetRef>(s).asset);
    }
};

template <class T>
struct ValueTraits {
    using Item = T;
    static constexpr bool list = false;
    static FieldValue to(const T& v) { return {ScalarTraits<T>::to(v)}; }
    // An empty value throws from at(0), and items after the first are ignored.
    static T from(const FieldValue& v) { return ScalarTraits<T>::from(v.at(0)); }
};

template <class T>
struct ValueTraits<std::vector<T>> {
    using Item = T;
    static constexpr bool list = true;
    static FieldValue to(const std::vector<T>& v) {
        FieldValue out;
        out.reserve(v.size());
        for (const T& x : v) out.push_back(ScalarTraits<T>::to(x));
        return out;
    }
    // The result replaces the whole list, so an empty value gives an empty vector.
    static std::vector<T> from(const FieldValue& v) {
        std::vector<T> out;
        out.reserve(v.size());
        for (const FieldScalar& x : v) out.push_back(ScalarTraits<T>::from(x));
        return out;
    }
};

// For a list the kind and extras are those of its item: std::vector<float> gives kind Float with
// list true. The branches are if constexpr because names, target and accepts exist only in some
// specializations.
template <class V>
void describe(FieldBinding& b) {
    using S = ScalarTraits<typename ValueTraits<V>::Item>;
    static_assert(S::supported, "this field type has no field kind (see field_traits.hpp)");
    b.kind = S::kind;
    b.list = ValueTraits<V>::list;
    if constexpr (S::kind == FieldKind::Enum) b.enumNames = S::names();
    if constexpr (S::kind == FieldKind::Component || S::kind == FieldKind::Asset)
        b.target = S::target();
    if constexpr (S::kind == FieldKind::Component) b.accepts = &S::accepts;
}

// C is named by the caller while B is deduced, because a pointer to an inherited member has the
// base class in its type. An Event field gets only the event accessor, which returns the live
// object; its get and set stay unassigned.
template <class C, class M, class B>
FieldBinding memberField(const char* name, M B::*member) {
    FieldBinding b;
    b.name = name;
    if constexpr (std::is_same_v<M, Event>) {
        b.kind = FieldKind::Event;
        b.event = [member](Component& c) -> Event& { return static_cast<C&>(c).*member; };
    } else {
        describe<M>(b);
        b.get = [member](const Component& c) {
            return ValueTraits<M>::to(static_cast<const C&>(c).*member);
        };
        b.set = [member](Component& c, const FieldValue& v) {
            static_cast<C&>(c).*member = ValueTraits<M>::from(v);
        };
    }
    return b;
}

// V drops the reference and const from the getter's result, so a getter returning const
// std::string& is described as a String field. Writing goes through the setter, so whatever the
// class does on a change still happens.
template <class C, class G, class S>
FieldBinding accessorField(const char* name, G getter, S setter) {
    using V = std::remove_cvref_t<std::invoke_result_t<G&, const C&>>;
    FieldBinding b;
    b.name = name;
    describe<V>(b);
    b.get = [getter](const Component& c) {
        return ValueTraits<V>::to(std::invoke(getter, static_cast<const C&>(c)));
    };
    b.set = [setter](Component& c, const FieldValue& v) {
        std::invoke(setter, static_cast<C&>(c), ValueTraits<V>::from(v));
    };
    return b;
}

}  // namespace detail
}  // namespace engine
