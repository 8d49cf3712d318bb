#pragma once
// The one instance of a service interface the program uses: installed at
// program start (or by a test), else made on first use by `makeDefault`.

#include <memory>

namespace tw {

template <class Service>
class ServiceSlot {
public:
    template <class MakeDefault>
    static Service& get(MakeDefault makeDefault) {
        if (!slot()) slot() = makeDefault();
        return *slot();
    }
    static void install(std::unique_ptr<Service> service) { slot() = std::move(service); }

private:
    static std::unique_ptr<Service>& slot() {
        static std::unique_ptr<Service> service;
        return service;
    }
};

}  // namespace tw
