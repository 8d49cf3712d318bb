#pragma once
// A connectivity probe for the tests: answers from a list (true = online)
// at once, or holds every check until the test finishes it.

#include "services/probe/ConnectivityProbe.h"

#include <deque>
#include <memory>
#include <vector>

namespace tw {

class TestProbe : public ConnectivityProbe {
public:
    std::deque<bool> answers;   // answered at once while not empty
    bool hold = false;          // otherwise: keep the check for the test
    bool online = true;         // the answer once `answers` ran out
    std::vector<std::shared_ptr<ProbeCheck>> sent;

    std::shared_ptr<ProbeCheck> send(const std::string& url) override {
        auto check = std::make_shared<ProbeCheck>(url);
        sent.push_back(check);
        if (!answers.empty()) {
            finish(*check, answers.front());
            answers.pop_front();
        } else if (!hold) {
            finish(*check, online);
        }
        return check;
    }
    static void finish(ProbeCheck& check, bool ok) { check.finish(!ok, ok ? "" : "Could not resolve host"); }
};

}  // namespace tw
