/*
 * Builds the ad view from plain UI objects and runs it to one result. open creates a root that
 * survives scene loads, hangs the backdrop and card under it and returns the screen, so the caller
 * can attach to its events. Start announces the view and ends it at once for a scripted outcome;
 * otherwise Update animates it until the time is up or close is called. Both paths finish in end,
 * which reports the result.
 */
#include "services/ads/AdScreen.h"

#include "platform/ui/Hud.h"
#include "platform/object/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

constexpr Color backdropColour{0.08f, 0.05f, 0.04f, 0.88f};
constexpr Color cardColour{1.0f, 0.96f, 0.88f, 1};
constexpr Color inkColour{0.17f, 0.10f, 0.07f, 1};
constexpr Color accentColour{0.95f, 0.36f, 0.54f, 1};
constexpr float cardRestY = 10;
constexpr float cardStartY = -420;

// Equal anchors pin the object to one point of its parent; anchors from 0 to 1 stretch it, and a
// zero size then fills the parent exactly.
RectTransform& place(GameObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return *rect;
}

Image& paint(GameObject& object, Color colour, bool catches) {
    auto* image = object.AddComponent<Image>();
    image->color = colour;
    image->raycastTarget = catches;
    return *image;
}

Text& write(Transform& parent, const char* name, std::string value, Vec2 position, Vec2 size, int fontSize,
            Color colour) {
    GameObject* object = GameObject::Create(name, &parent);
    place(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    auto* text = object->AddComponent<Text>();
    text->text = std::move(value);
    text->fontSize = fontSize;
    text->bold = true;
    text->color = colour;
    // Text takes no clicks, so the label on the close control does not block its button.
    text->raycastTarget = false;
    return *text;
}

}  // namespace

AdScreen& AdScreen::open(AdOutcome outcome) {
    GameObject* root = GameObject::Create("AdScreen");
    SceneManager::DontDestroyOnLoad(root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->referenceResolution = {1280, 720};
    GameObject* backdrop = GameObject::Create("Backdrop", &root->transform());
    place(*backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    // The backdrop catches clicks, so the scene's controls beneath it cannot be pressed during the
    // ad.
    paint(*backdrop, backdropColour, true);

    GameObject* cardObject = GameObject::Create("Card", &root->transform());
    RectTransform& cardRect = place(*cardObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, cardStartY}, {600, 400});
    paint(*cardObject, cardColour, true).sprite = "ui_panel";
    Transform& inCard = cardObject->transform();
    write(inCard, "Badge", "SPONSORED BREAK", {0, 160}, {520, 36}, 20, accentColour);
    write(inCard, "Title", "Fresh from the Tartwall bakery", {0, 112}, {540, 50}, 30, inkColour);
    GameObject* cake = GameObject::Create("Cake", &inCard);
    place(*cake, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {120, 120});
    paint(*cake, Color::white(), false).sprite = "cake";
    write(inCard, "Line", "The ants are napping while this plays.", {0, -64}, {540, 36}, 22, inkColour);
    Text& countdownText = write(inCard, "Countdown", "", {0, -110}, {520, 44}, 28, accentColour);
    GameObject* bar = GameObject::Create("Progress", &inCard);
    place(*bar, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -160}, {440, 20});
    auto* progress = bar->AddComponent<Slider>();
    progress->interactable = false;
    Button& closeButton = addCloseControl(inCard);

    auto* screen = root->AddComponent<AdScreen>();
    screen->outcome = outcome;
    screen->card = &cardRect;
    screen->countdown = &countdownText;
    screen->progress = progress;
    // The handler tests its Ref first, so a click that arrives after the screen is gone does
    // nothing.
    closeButton.onClick.AddListener([ref = Ref<AdScreen>(screen)] {
        if (ref) ref->close();
    });
    return *screen;
}

Button& AdScreen::addCloseControl(Transform& parent) {
    GameObject* object = GameObject::Create("Close", &parent);
    // Anchored to the card's upper right corner, 40 units in from both edges.
    place(*object, {1, 1}, {1, 1}, {-40, -40}, {52, 52});
    paint(*object, accentColour, true);
    auto* button = object->AddComponent<Button>();
    write(object->transform(), "Label", "X", {0, 0}, {52, 52}, 26, Color::white());
    return *button;
}

void AdScreen::Start() {
    openedAt_ = Time::unscaledTime();
    // Raised here and not in open, because the caller can attach its listeners only once open has
    // returned.
    onStarted.Invoke();
    switch (outcome) {
        case AdOutcome::Finished: return end(ShowResult::Finished);
        case AdOutcome::Skipped: return end(ShowResult::Skipped);
        case AdOutcome::Failed: return end(ShowResult::Failed);
        // A played ad gets its first pose here, so the countdown text is not blank until the first
        // Update.
        default: animate(0);
    }
}

void AdScreen::Update() {
    if (ended_) return;
    const float elapsed = static_cast<float>(Time::unscaledTime() - openedAt_);
    // Ending before animate means the countdown goes no lower than 1.
    if (elapsed >= viewSeconds) return end(ShowResult::Finished);
    animate(elapsed);
}

void AdScreen::close() {
    if (!ended_) end(ShowResult::Skipped);
}

void AdScreen::end(ShowResult result) {
    // Set before the listeners run, so a later close or Update cannot report a second result.
    ended_ = true;
    Object::Destroy(&gameObject());
    onEnded.Invoke(result);
}

// The card eases in from below, then bobs a few units; the countdown shows
// the whole seconds left.
void AdScreen::animate(float elapsed) {
    const float t = std::min(elapsed / slideSeconds, 1.0f);
    // Fast at first, slow at the end: at 0.2 s t is 0.5, ease is 1 - 0.125 = 0.875 and y is -420 +
    // 430 * 0.875 = -43.75.
    const float ease = 1 - (1 - t) * (1 - t) * (1 - t);
    // The sine starts from 0 when the slide ends, so the card does not jump; it then moves up to 6
    // units either way.
    const float bob = t < 1 ? 0 : 6 * std::sin((elapsed - slideSeconds) * 3.0f);
    if (card) card->anchoredPosition.y = cardStartY + (cardRestY - cardStartY) * ease + bob;
    // Rounded up: 1.5 s into the view 3.5 s remain, and the text says 4.
    const int left = static_cast<int>(std::ceil(viewSeconds - elapsed));
    hud::setText(countdown, hud::fill(countdownText, std::max(left, 1)));
    hud::setValue(progress, elapsed / viewSeconds);
}

}  // namespace tw
