/*
 * Prints a save file as JSON, or builds one from JSON. Both directions go through an NrbfObject
 * that Structure::fromObject must accept before anything is printed or written. Problems go to
 * err, which keeps the JSON on out free of messages.
 */
#include "core/SaveCli.h"

#include "core/NrbfReader.h"
#include "core/SaveJson.h"
#include "core/Structure.h"
#include "platform/system/FileSystem.h"

#include <iostream>
#include <string>

namespace tw {
namespace {

int showSave(const std::string& file, std::ostream& out, std::ostream& err) {
    FileSystem::Bytes bytes;
    const FileResult result = FileSystem::posix().read(file, bytes, Structure::maxFileBytes);
    if (!result.ok()) {
        err << "tartwall save show: cannot read " << file << ": " << result.error << "\n";
        return 1;
    }
    NrbfObject object;
    Structure record;
    std::string error;
    // The second check runs only on an object that was decoded completely, and both report through
    // the same error string.
    if (!NrbfReader::read(bytes, object, error) || !Structure::fromObject(object, record, error)) {
        err << "tartwall save show: " << file << " is not a valid save: " << error << "\n";
        return 1;
    }
    // The output comes from the decoded object; the Structure serves only as the check.
    out << SaveJson::toJson(object).dump(4) << "\n";
    return 0;
}

int writeSave(const std::string& file, std::istream& in, std::ostream& err) {
    nlohmann::ordered_json json;
    try {
        json = nlohmann::ordered_json::parse(in);
    } catch (const nlohmann::json::parse_error& failure) {
        err << "tartwall save write: standard input is not valid JSON: " << failure.what() << "\n";
        return 1;
    }
    NrbfObject object;
    // SaveJson::toObject fills in members only, so the class name has to be set here before
    // fromObject sees the object.
    object.className = Structure::className;
    Structure record;
    std::string error;
    if (!SaveJson::toObject(json, object, error) || !Structure::fromObject(object, record, error)) {
        err << "tartwall save write: nothing written to " << file << ": " << error << "\n";
        return 1;
    }
    // The bytes come from the checked record, not from the object parsed out of the JSON.
    const FileSystem::Bytes bytes = record.encode();
    // Tested before replaceFile, so a record that is too large leaves an existing file as it was.
    if (bytes.size() > Structure::maxFileBytes) {
        err << "tartwall save write: nothing written to " << file << ": the record would be " << bytes.size()
            << " bytes, and the game reads save files of at most " << Structure::maxFileBytes << " bytes\n";
        return 1;
    }
    const FileResult result = FileSystem::posix().replaceFile(file, bytes);
    if (!result.ok()) {
        err << "tartwall save write: cannot write " << file << ": " << result.error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

int runSaveCommand(int argc, char** argv) { return runSaveCommand(argc, argv, std::cin, std::cout, std::cerr); }

int runSaveCommand(int argc, char** argv, std::istream& in, std::ostream& out, std::ostream& err) {
    // The count includes the word "save" itself, so 3 means an action and a file; argv[1] is read
    // only then.
    const std::string action = argc == 3 ? argv[1] : "";
    if (action == "show") return showSave(argv[2], out, err);
    if (action == "write") return writeSave(argv[2], in, err);
    err << "usage: tartwall save show FILE\n       tartwall save write FILE < record.json\n";
    return 2;
}

}  // namespace tw
