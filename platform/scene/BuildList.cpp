/*
 * Turns a JSON file into an ordered list of scene names and maps between names and positions.
 * Loading checks every entry before a list is built, so a bad file yields an exception and never a
 * partial list. Lookups report a miss by value, not by throwing.
 */
#include "platform/scene/BuildList.h"

#include "platform/scene/JsonFile.h"
#include "platform/scene/PlainName.h"
#include "platform/scene/SceneError.h"

#include <algorithm>
#include <set>

namespace tw {

BuildList::BuildList(std::vector<std::string> scenes) : scenes_(std::move(scenes)) {}

BuildList BuildList::load(const std::filesystem::path& file) {
    const nlohmann::json doc = JsonFile::read(file);
    const std::string where = file.string() + ": ";
    // On a document that is not an object, find returns end(), so the lookup can come before the
    // is_object test.
    const auto scenes = doc.find("scenes");
    if (!doc.is_object() || scenes == doc.end() || !scenes->is_array() || scenes->empty())
        throw SceneError(where + "expected an object with a non-empty array \"scenes\"");
    std::vector<std::string> names;
    std::set<std::string> seen;
    for (const auto& entry : *scenes) {
        // Accepted names are appended one by one, so names.size() is the index of the entry being
        // checked: after two good entries, a bad third is reported as scene 2.
        if (!entry.is_string() || entry.get<std::string>().empty())
            throw SceneError(where + "scene " + std::to_string(names.size()) +
                             ": expected a scene name, got " + JsonFile::kindOf(entry));
        if (const auto problem = PlainName::problem(entry.get<std::string>(), "scene"))
            throw SceneError(where + "scene " + std::to_string(names.size()) + ": " + *problem);
        // A repeated name would make its second index unreachable through indexOf, which stops at
        // the first match.
        if (!seen.insert(entry.get<std::string>()).second)
            throw SceneError(where + "scene '" + entry.get<std::string>() + "' is listed twice");
        names.push_back(entry.get<std::string>());
    }
    return BuildList(std::move(names));
}

int BuildList::indexOf(std::string_view name) const {
    const auto it = std::find(scenes_.begin(), scenes_.end(), name);
    return it == scenes_.end() ? -1 : static_cast<int>(it - scenes_.begin());
}

std::optional<std::string> BuildList::nameAt(int index) const {
    // Rejecting negatives lets callers pass indexOf's -1 straight in and get nullopt.
    if (index < 0 || index >= size()) return std::nullopt;
    return scenes_[static_cast<std::size_t>(index)];
}

}  // namespace tw
