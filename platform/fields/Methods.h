#pragma once
// Button-callable methods. A behaviour lists the methods a scene may wire to a
// widget event (a button's click, a slider's change, ...) next to its fields:
//
//     template <class M> static void methods(M& m) { m("Reverse", &spinner::Reverse); m("SetSpeed", &spinner::SetSpeed); }
//
// (a non-static methods(M&) works too; it is then called on a default-made
// instance once, when the type is registered). A method takes no argument or
// one int, float, bool or string argument; its return value is ignored.

#include "platform/fields/MethodArg.h"

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace tw {

class Behaviour;

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Behaviour&, const MethodArg&)> call;  // arg holds a value of kind `arg`
};

class Methods {
public:
    // The method table of T, empty when T lists none.
    template <class T>
    static Methods of() {
        Methods table;
        Collector<T> collect{table};
        if constexpr (requires { T::methods(collect); }) {
            T::methods(collect);
        } else if constexpr (requires(T& t) { t.methods(collect); }) {
            T probe;
            probe.methods(collect);
        }
        return table;
    }

    const MethodInfo* find(std::string_view name) const;
    const std::vector<MethodInfo>& all() const { return methods_; }

private:
    template <class T>
    struct Collector {
        Methods& table;

        template <class C, class R>
        void operator()(std::string_view name, R (C::*method)()) {
            static_assert(std::is_base_of_v<C, T>, "method of another class");
            table.methods_.push_back({std::string(name), ArgKind::None, [method](Behaviour& b, const MethodArg&) {
                                          (static_cast<T&>(b).*method)();
                                      }});
        }

        template <class C, class R, class A>
        void operator()(std::string_view name, R (C::*method)(A)) {
            static_assert(std::is_base_of_v<C, T>, "method of another class");
            using Arg = std::remove_cvref_t<A>;
            static_assert(argKindOf<Arg> != ArgKind::None, "method argument must be int, float, bool or std::string");
            table.methods_.push_back({std::string(name), argKindOf<Arg>, [method](Behaviour& b, const MethodArg& arg) {
                                          (static_cast<T&>(b).*method)(std::get<Arg>(arg));
                                      }});
        }
    };

    std::vector<MethodInfo> methods_;
};

}  // namespace tw
