#pragma once
// A stand-in for the account controller that counts the cloud saves asked of it.

#include "services/ads/accountRelay.h"

class CountingAccount : public tw::accountRelay {
public:
    int cloudSaves = 0;
    void InitSaveToServer() override { ++cloudSaves; }
    void startDRestor() override {}
};
