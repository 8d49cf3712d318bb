#pragma once
// The main menu's profile panel: previews any picture or frame, tells how a
// locked one is obtained, sells some for cakes, saves the previewed pair and
// shows the saved pair on the menu's profile display. Unlocks follow the
// table of ProfileUnlocks, evaluated 0.05 s after the object is created and
// whenever the panel opens or a purchase succeeds.
//
// Sound behaviour kept on top of the panel's own rules: the save button
// follows the item previewed last, so it can be shown while the other
// previewed item is locked; saving then refuses (nothing changes, the
// description says why) unless both the picture and the frame are default
// or unlocked.
//
// Scene wiring: opening the panel calls resetProfileImgs and
// updateShopProfilePic; picture thumbnail n calls updatePreviewImg(n), frame
// thumbnail n updatePreviewFrame(n); the buy button purchaseItem; the save
// button SavePreviewedProfile and updateProfilePic.

#include "core/player_stats.h"
#include "menus/profileImgBlueprint.h"
#include "platform/object/Behaviour.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/ads/accountRelay.h"

#include <string>
#include <string_view>
#include <vector>

namespace tw {

class profileChecker : public Behaviour {
public:
    static constexpr float evaluateDelay = 0.05f;
    static constexpr std::string_view defaultItemText = "Default profile Item";
    static constexpr std::string_view lockedPairText =
        "Only unlocked pictures and frames can be saved. Preview an unlocked picture and frame, then save.";

    Ref<Image> prevImg, prevFrame;
    Ref<GameObject> ownership;
    Ref<Text> ItemDescription;
    Ref<GameObject> purchaseButton, saveButton;
    Ref<Image> MainProImg, MainProFrame;
    Ref<Image> prevProImg, prevProFrame;
    std::vector<profileImgBlueprint> img, frame;  // in the order of the sprite lists
    Ref<player_stats> PS;
    Ref<accountRelay> Authy;
    int currentSelectedImg = 0, currentSelectedFrame = 0;
    std::string SelectedShopItem;

    template <class V>
    void fields(V& v) {
        v("prevImg", prevImg);
        v("prevFrame", prevFrame);
        v("ownership", ownership);
        v("ItemDescription", ItemDescription);
        v("purchaseButton", purchaseButton);
        v("saveButton", saveButton);
        v("MainProImg", MainProImg);
        v("MainProFrame", MainProFrame);
        v("prevProImg", prevProImg);
        v("prevProFrame", prevProFrame);
        v("img", img);
        v("frame", frame);
        v("PS", PS);
        v("Authy", Authy);
        v("currentSelectedImg", currentSelectedImg);
        v("currentSelectedFrame", currentSelectedFrame);
        v("SelectedShopItem", SelectedShopItem);
    }
    template <class M>
    static void methods(M& m) {
        m("updateShopProfilePic", &profileChecker::updateShopProfilePic);
        m("updatePreviewImg", &profileChecker::updatePreviewImg);
        m("updatePreviewFrame", &profileChecker::updatePreviewFrame);
        m("purchaseItem", &profileChecker::purchaseItem);
        m("SavePreviewedProfile", &profileChecker::SavePreviewedProfile);
        m("resetProfileImgs", &profileChecker::resetProfileImgs);
        m("updateProfilePic", &profileChecker::updateProfilePic);
    }

    void Awake();

    // ---- panel operations ----
    void updateShopProfilePic();
    void updatePreviewImg(int n);
    void updatePreviewFrame(int n);
    void purchaseItem();
    void SavePreviewedProfile();
    void resetProfileImgs();
    void updateProfilePic();

    // ---- internal, public for the panel's tests ----
    void evaluateImgs();
    void checkIfItemIsUnlocked(int n);
    void updateMainMenuProImg();

private:
    Routine evaluateAfterDelay();
    // The record of `item` at position n of its list; none (logged) when the list is short.
    profileImgBlueprint* recordOf(std::string_view item, int n);
    void showButtons(bool purchase, bool save, bool notOwned);
    void showSavedPair(const Ref<Image>& picture, const Ref<Image>& frameImage);
};

}  // namespace tw
