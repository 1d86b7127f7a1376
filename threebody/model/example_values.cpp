/*
 * Reads a record's items in order into the caller's fields: every 16-bit integer first, then every
 * real. It stops at the first item the reader cannot give and returns that error, so the fields
 * read before it keep their new values.
 */
#include "threebody/model/example_values.h"

namespace threebody {

std::optional<tessmoor::FileError> ReadExampleItems(tessmoor::RecordReader& reader,
                                                    std::span<std::int16_t* const> integers,
                                                    std::span<double* const> reals) {
    for (std::int16_t* field : integers) {
        const auto item = reader.readInt16();
        if (!item) return item.error();
        *field = item.value();
    }
    for (double* field : reals) {
        const auto item = reader.readReal();
        if (!item) return item.error();
        *field = item.value();
    }
    return std::nullopt;
}

}  // namespace threebody
