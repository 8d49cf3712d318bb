// Feeds arbitrary bytes to the save reader. Besides not crashing, reading
// past the end or leaking, anything the reader accepts must survive a round
// trip: written again and read back it gives the same record and the same JSON.

#include "core/NrbfReader.h"
#include "core/NrbfWriter.h"
#include "core/SaveJson.h"
#include "core/Structure.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tw::NrbfObject object;
    std::string error;
    if (!tw::NrbfReader::read({data, size}, object, error)) return 0;
    const std::string json = tw::SaveJson::toJson(object).dump();

    tw::NrbfObject again;
    if (!tw::NrbfReader::read(tw::NrbfWriter::write(object), again, error)) std::abort();
    if (tw::SaveJson::toJson(again).dump() != json || again.className != object.className ||
        again.libraryName != object.libraryName)
        std::abort();

    tw::Structure record;
    if (!tw::Structure::fromObject(object, record, error)) return 0;
    tw::Structure reread;
    if (!tw::Structure::decode(record.encode(object.libraryName), reread, error) || !(reread == record)) std::abort();
    return 0;
}
