#pragma once
// The quit panel (hidden at first) and quitting the program.

#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"

#include <string_view>

namespace tw {

class quit_manager : public Behaviour {
public:
    static constexpr std::string_view exitText = "Exiting Game, Have a good day!";

    Ref<GameObject> quit_canvas;

    template <class V>
    void fields(V& v) {
        v("quit_canvas", quit_canvas);
    }
    template <class M>
    static void methods(M& m) {
        m("Quit_G", &quit_manager::Quit_G);
    }

    void Start();
    void Quit_G();
};

}  // namespace tw
