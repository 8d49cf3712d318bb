/*
 * Keeps pieces and beams in the order they were added and finds them by comparing names one by
 * one, so the first of two equal names wins. The lookups compare the whole text, so a level has to
 * be split off with parseName first.
 */
#include "platform/sdl/ArtCatalog.h"

#include <algorithm>
#include <charconv>

namespace tw::sdl {

ArtCatalog& ArtCatalog::standard() {
    static ArtCatalog catalog;
    return catalog;
}

void ArtCatalog::add(std::string name, ArtFunction draw, ArtTurn turn) {
    entries_.push_back({std::move(name), std::move(draw), turn});
}

void ArtCatalog::addBeam(std::string name, BeamFunction draw) { beams_.emplace_back(std::move(name), std::move(draw)); }

void ArtCatalog::setDefaultBeam(BeamFunction draw) { defaultBeam_ = std::move(draw); }

const BeamFunction* ArtCatalog::beamOf(std::string_view name) const {
    for (const auto& [piece, draw] : beams_)
        if (piece == name) return &draw;
    return nullptr;
}

ArtName ArtCatalog::parseName(std::string_view sprite) {
    std::size_t colon = sprite.rfind(':');
    if (colon == std::string_view::npos) return {sprite, 1};
    std::string_view digits = sprite.substr(colon + 1);
    int level = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The number must fill the whole rest: "piece:2" gives level 2, while "piece:2x" and "piece:"
    // give 1.
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty()) level = 1;
    // Both results carry views into the caller's text, which must outlive them.
    return {sprite.substr(0, colon), level};
}

const ArtCatalog::Entry* ArtCatalog::find(std::string_view name) const {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    return it == entries_.end() ? nullptr : &*it;
}

bool ArtCatalog::draw(Painter& p, std::string_view name, const ArtStyle& style) const {
    const Entry* entry = find(name);
    if (!entry) return false;
    entry->draw(p, style);
    return true;
}

}  // namespace tw::sdl
