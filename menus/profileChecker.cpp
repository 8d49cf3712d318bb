/*
 * Tracks two things for the panel: the previewed pair in currentSelectedImg and
 * currentSelectedFrame, and the saved pair in player_stats. A preview changes only the first and
 * sets SelectedShopItem, from which checkIfItemIsUnlocked chooses the buttons and text.
 * SavePreviewedProfile copies the first pair to the second. evaluateImgs turns unlock rows that
 * hold into unlocked flags, so it has to run before those flags are read for display.
 */
#include "menus/profileChecker.h"

#include "core/Ssystem.h"
#include "menus/ProfileSprites.h"
#include "menus/ProfileUnlocks.h"
#include "platform/system/Log.h"
#include "platform/ui/Hud.h"

namespace tw {
namespace {

using ps = player_stats;

}  // namespace

void profileChecker::Awake() {
    // Both buttons stay hidden until a preview decides which one applies.
    hud::show(purchaseButton, false);
    hud::show(saveButton, false);
    StartCoroutine(evaluateAfterDelay());
}

Routine profileChecker::evaluateAfterDelay() {
    co_await wait(evaluateDelay);
    evaluateImgs();
    updateMainMenuProImg();
}

// ---- the saved pair ----

void profileChecker::showSavedPair(const Ref<Image>& picture, const Ref<Image>& frameImage) {
    hud::setSprite(picture, ProfileSprites::picture(PS, ps::currentImgSprite));
    hud::setSprite(frameImage, ProfileSprites::frame(PS, ps::currentFrameSprite));
}

void profileChecker::updateMainMenuProImg() { showSavedPair(MainProImg, MainProFrame); }

void profileChecker::updateProfilePic() {
    showSavedPair(prevProImg, prevProFrame);
    updateMainMenuProImg();
}

void profileChecker::updateShopProfilePic() {
    showSavedPair(prevImg, prevFrame);
    evaluateImgs();
    updateMainMenuProImg();
}

// Besides redrawing, this brings the selected indices back to the saved pair, so saving without a
// new preview writes the same pair again.
void profileChecker::resetProfileImgs() {
    showSavedPair(prevImg, prevFrame);
    currentSelectedImg = ps::currentImgSprite;
    currentSelectedFrame = ps::currentFrameSprite;
}

void profileChecker::SavePreviewedProfile() {
    const bool owned = ProfileUnlocks::isOwned(ProfileUnlocks::pictureId(currentSelectedImg)) &&
                       ProfileUnlocks::isOwned(ProfileUnlocks::frameId(currentSelectedFrame));
    // Both ids are checked before either index is written, so a refusal leaves the saved pair
    // whole.
    if (!owned) {
        Log::info("Profile not saved: picture " + std::to_string(currentSelectedImg) + " or frame " +
                  std::to_string(currentSelectedFrame) + " is locked");
        hud::setText(ItemDescription, lockedPairText);
        return;
    }
    ps::currentImgSprite = currentSelectedImg;
    ps::currentFrameSprite = currentSelectedFrame;
    Ssystem::saveLocally();
}

// ---- unlocks ----

profileImgBlueprint* profileChecker::recordOf(std::string_view item, int n) {
    std::vector<profileImgBlueprint>& records = ProfileUnlocks::isFrame(item) ? frame : img;
    // With three records, n from 0 to 2 finds one; 3, or the -1 passed for an id without an index,
    // logs a warning and gives null.
    if (n >= 0 && static_cast<std::size_t>(n) < records.size()) return &records[static_cast<std::size_t>(n)];
    Log::warning("Profile panel '" + gameObject().name() + "': no item record for " + std::string(item));
    return nullptr;
}

void profileChecker::evaluateImgs() {
    for (const ProfileUnlock& row : ProfileUnlocks::table()) {
        // A row that does not hold is skipped rather than cleared, so this pass never takes an
        // unlock away.
        if (!row.holds()) continue;
        *row.unlocked = true;
        // The flag is already set here, so a missing record costs only the overlay update, not the
        // unlock.
        if (profileImgBlueprint* record = recordOf(row.item, ProfileUnlocks::indexOf(row.item).value_or(-1)))
            hud::show(record->locked, false);
    }
}

void profileChecker::showButtons(bool purchase, bool save, bool notOwned) {
    hud::show(purchaseButton, purchase);
    hud::show(saveButton, save);
    hud::show(ownership, notOwned);
}

void profileChecker::checkIfItemIsUnlocked(int n) {
    const std::string item = SelectedShopItem;
    // Default items are settled first, without needing an unlock row or a record.
    if (ProfileUnlocks::isDefault(item)) {
        showButtons(false, true, false);
        hud::setText(ItemDescription, defaultItemText);
        return;
    }
    const ProfileUnlock* row = ProfileUnlocks::of(item);
    profileImgBlueprint* record = row ? recordOf(item, n) : nullptr;
    if (!record) return;
    if (*row->unlocked) {
        showButtons(false, true, false);
        hud::setText(ItemDescription, record->howItWasObtained);
        return;
    }
    if (record->Purchasable) {
        showButtons(true, false, true);
        hud::setText(ItemDescription, record->howToObtain + " " + std::to_string(record->purchasePrice) + " " + " cakes");
    } else {
        showButtons(false, false, true);
        hud::setText(ItemDescription, record->howToObtain + " ");
    }
    if (ProfileUnlocks::isFrame(item)) hud::show(record->locked, true);
}

// ---- preview and purchase ----

void profileChecker::updatePreviewImg(int n) {
    hud::setSprite(prevImg, ProfileSprites::picture(PS, n));
    currentSelectedImg = n;
    SelectedShopItem = ProfileUnlocks::pictureId(n);
    // The check reads SelectedShopItem, so the id must be set before this call.
    checkIfItemIsUnlocked(n);
}

void profileChecker::updatePreviewFrame(int n) {
    hud::setSprite(prevFrame, ProfileSprites::frame(PS, n));
    currentSelectedFrame = n;
    SelectedShopItem = ProfileUnlocks::frameId(n);
    checkIfItemIsUnlocked(n);
}

void profileChecker::purchaseItem() {
    const ProfileUnlock* row = ProfileUnlocks::of(SelectedShopItem);
    if (!row || !row->purchased) return;
    const int index = ProfileUnlocks::indexOf(SelectedShopItem).value_or(-1);
    const profileImgBlueprint* record = recordOf(SelectedShopItem, index);
    // An exact balance is enough: at a price of 50, 50 cakes buy the item and leave 0, while 49
    // return with nothing changed.
    if (!record || ps::Cupcakes < record->purchasePrice) return;
    // The charge and the purchased flag both change before either save call, so neither runs on a
    // half-made purchase.
    ps::Cupcakes -= record->purchasePrice;
    *row->purchased = true;
    if (!ps::isGuest && Authy) Authy->InitSaveToServer();
    Ssystem::saveLocally();
    // Unlocks are evaluated first because the next call reads the unlocked flag to choose the
    // buttons and text.
    evaluateImgs();
    checkIfItemIsUnlocked(index);
}

}  // namespace tw
