#pragma once
// The quit panel (hidden at first) and quitting the program.

#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

#include <string_view>

class quit_manager : public tw::Behaviour {
public:
    static constexpr std::string_view exitText = "Exiting Game, Have a good day!";

    tw::Ref<tw::GameObject> quit_canvas;

    template <class V>
    void fields(V& v) {
        v("quit_canvas", quit_canvas);
    }
    template <class M>
    void methods(M& m) {
        m("Quit_G", &quit_manager::Quit_G);
    }

    void Start();
    void Quit_G();
};
