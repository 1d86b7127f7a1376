#pragma once
// Error values of the file services. A failure carries the classic error number and its
// description, because the programs' messages quote both: "<description> (Error  <n>)".

#include <string>
#include <utility>
#include <variant>

namespace tessmoor {

struct FileError {
    int number = 0;
    std::string description;

    // "<description> (Error  <n>)": the number is written with a leading blank, as the
    // programs' read and write messages show it.
    std::string withNumber() const {
        return description + " (Error  " + std::to_string(number) + ")";
    }

    friend bool operator==(const FileError&, const FileError&) = default;
};

// The classic numbers of the failures the file services report.
namespace errors {
inline constexpr int invalidArgument = 5;
inline constexpr int overflow = 6;
inline constexpr int outOfMemory = 7;
inline constexpr int typeMismatch = 13;
inline constexpr int fileNotFound = 53;
inline constexpr int diskFull = 61;
inline constexpr int inputPastEnd = 62;
inline constexpr int permissionDenied = 70;
inline constexpr int pathFileAccess = 75;
inline constexpr int pathNotFound = 76;
}  // namespace errors

// The error with its classic description ("Overflow", "Type mismatch", "File not found", ...).
inline FileError classicError(int number) {
    switch (number) {
    case errors::invalidArgument: return {number, "Invalid procedure call or argument"};
    case errors::overflow: return {number, "Overflow"};
    case errors::outOfMemory: return {number, "Out of memory"};
    case errors::typeMismatch: return {number, "Type mismatch"};
    case errors::fileNotFound: return {number, "File not found"};
    case errors::diskFull: return {number, "Disk full"};
    case errors::inputPastEnd: return {number, "Input past end of file"};
    case errors::permissionDenied: return {number, "Permission denied"};
    case errors::pathFileAccess: return {number, "Path/File access error"};
    case errors::pathNotFound: return {number, "Path not found"};
    default: return {number, "Application-defined or object-defined error"};
    }
}

// Something other than a file stands at the name (`what`: "a folder", "a pipe", "a device"),
// said in the error's description so that the message tells what is wrong.
inline FileError notAFile(const std::string& what) {
    return {errors::pathFileAccess, "Path/File access error: " + what + " has this name, not a file"};
}

// A folder on the way to the file may not be searched, so whether the file is there is unknown.
inline FileError folderNotSearchable() {
    return {errors::permissionDenied, "Permission denied: a folder on the way to the file may not be searched"};
}

// Either a value or the error that prevented it.
template <class T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(FileError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only when ok(); otherwise std::bad_variant_access is thrown.
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }

    // Only when !ok(); otherwise std::bad_variant_access is thrown.
    const FileError& error() const { return std::get<1>(state_); }

private:
    std::variant<T, FileError> state_;
};

}  // namespace tessmoor
