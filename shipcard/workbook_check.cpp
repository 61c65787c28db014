/*
 * Reads a zip archive held in memory and names the first thing wrong with it, or returns an empty
 * string. WorkbookFault takes the member list from the central directory at the archive's end,
 * then unpacks the members in that order, comparing each checksum and parsing the XML ones to
 * their end. Last it looks for the parts a workbook of the given sheet count needs. Le does the
 * bounds checking for header fields, so a truncated archive gives an empty optional instead of a
 * read past the end.
 */
#include "shipcard/workbook_check.h"

#include <QXmlStreamReader>

#include <zlib.h>

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace shipcard {

namespace {

constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::uint32_t kCentralHeader = 0x02014b50;
constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kEndOfDirectorySize = 22;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
// Far above any part of a workbook of 105 hulls; a larger size is damage.
constexpr std::uint32_t kLargestPart = 64 * 1024 * 1024;

// Little-endian numbers at an offset, empty past the end.
std::optional<std::uint32_t> Le(std::string_view bytes, std::size_t at, std::size_t size) {
    // Subtracting after the first test keeps a huge offset from wrapping round, as at + size
    // could.
    if (at > bytes.size() || bytes.size() - at < size) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    // Runs from the last byte to the first, so the bytes 50 4B 03 04 give 0x04034b50.
    for (std::size_t i = size; i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct Member {
    std::string name;
    std::uint16_t method = 0;
    std::uint32_t crc = 0;
    std::uint32_t packedSize = 0;
    std::uint32_t size = 0;
    std::uint32_t localHeader = 0;
};

// The members the central directory lists; empty with `fault` set when it
// cannot be read.
std::vector<Member> ReadDirectory(std::string_view archive, std::string& fault) {
    // The end record is the last 22 bytes, the library writing no comment.
    if (archive.size() < kEndOfDirectorySize) {
        fault = "it has no end of its zip directory";
        return {};
    }
    const std::size_t end = archive.size() - kEndOfDirectorySize;
    // An empty optional differs from every number, so a failed read counts as a wrong signature
    // here and in the tests below.
    if (Le(archive, end, 4) != kEndOfDirectory) {
        fault = "it has no end of its zip directory";
        return {};
    }
    const std::uint32_t count = *Le(archive, end + 10, 2);
    std::size_t at = *Le(archive, end + 16, 4);
    std::vector<Member> members;
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto nameLength = Le(archive, at + 28, 2);
        // Once the fixed header and the name are known to lie inside the archive, the fields
        // below, all within the first 46 bytes, can be dereferenced unchecked.
        if (Le(archive, at, 4) != kCentralHeader || !nameLength ||
            at + kCentralHeaderSize + *nameLength > archive.size()) {
            fault = "its zip directory is damaged";
            return {};
        }
        Member member;
        member.method = static_cast<std::uint16_t>(*Le(archive, at + 10, 2));
        member.crc = *Le(archive, at + 16, 4);
        member.packedSize = *Le(archive, at + 20, 4);
        member.size = *Le(archive, at + 24, 4);
        member.localHeader = *Le(archive, at + 42, 4);
        member.name = std::string(archive.substr(at + kCentralHeaderSize, *nameLength));
        // Name, extra field and comment follow the fixed part: a 19-byte name with neither of the
        // others moves on by 46 + 19 = 65 bytes.
        at +=
            kCentralHeaderSize + *nameLength + *Le(archive, at + 30, 2) + *Le(archive, at + 32, 2);
        members.push_back(std::move(member));
    }
    return members;
}

// The member's bytes as stored, or empty with `fault` set.
std::optional<std::string> Unpack(std::string_view archive, const Member& member) {
    const std::size_t at = member.localHeader;
    // The lengths are read again because a local header's extra field may differ in length from
    // the directory's; the packed size comes from the directory.
    const auto nameLength = Le(archive, at + 26, 2);
    const auto extraLength = Le(archive, at + 28, 2);
    if (Le(archive, at, 4) != kLocalHeader || !nameLength || !extraLength) {
        return std::nullopt;
    }
    const std::size_t start = at + kLocalHeaderSize + *nameLength + *extraLength;
    if (start > archive.size() || archive.size() - start < member.packedSize) {
        return std::nullopt;
    }
    const std::string_view packed = archive.substr(start, member.packedSize);
    if (member.method == kStored) {
        return std::string(packed);
    }
    // The size limit must come before the buffer is allocated, since a damaged size field could
    // ask for almost 4 GiB.
    if (member.method != kDeflated || member.size > kLargestPart) {
        return std::nullopt;
    }
    std::string bytes(member.size, '\0');
    z_stream stream{};
    // Negative window bits select raw deflate data, which is how zip stores it, without a zlib
    // header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) {
        return std::nullopt;
    }
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    const int result = inflate(&stream, Z_FINISH);
    // Output longer than the entry's size never reaches Z_STREAM_END in this buffer, and shorter
    // output leaves total_out below it.
    const bool whole = result == Z_STREAM_END && stream.total_out == member.size;
    inflateEnd(&stream);
    if (!whole) {
        return std::nullopt;
    }
    return bytes;
}

bool IsXmlPart(const std::string& name) {
    return name.ends_with(".xml") || name.ends_with(".rels");
}

bool IsWellFormed(const std::string& xml) {
    // fromRawData copies nothing, so xml must outlive the reader.
    QXmlStreamReader reader(
        QByteArray::fromRawData(xml.data(), static_cast<qsizetype>(xml.size())));
    while (!reader.atEnd()) {
        reader.readNext();
    }
    // Input that ends inside an open element sets an error too, which is how a cut part shows.
    return !reader.hasError();
}

} // namespace

std::string WorkbookFault(std::string_view archive, int sheetCount) {
    std::string fault;
    const std::vector<Member> members = ReadDirectory(archive, fault);
    // The fault text decides, not an empty list: a directory of no entries passes here and fails
    // below on the first needed part.
    if (!fault.empty()) {
        return fault;
    }
    std::set<std::string> names;
    for (const Member& member : members) {
        const std::optional<std::string> bytes = Unpack(archive, member);
        if (!bytes || crc32(0L, reinterpret_cast<const Bytef*>(bytes->data()),
                            static_cast<uInt>(bytes->size())) != member.crc) {
            return "its part " + member.name + " is damaged";
        }
        // A part cut before it was packed still matches its own size and checksum, so only parsing
        // finds it.
        if (IsXmlPart(member.name) && !IsWellFormed(*bytes)) {
            return "its part " + member.name + " is cut short";
        }
        names.insert(member.name);
    }
    std::vector<std::string> needed = {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml"};
    for (int sheet = 1; sheet <= sheetCount; ++sheet) {
        needed.push_back("xl/worksheets/sheet" + std::to_string(sheet) + ".xml");
    }
    for (const std::string& name : needed) {
        if (!names.contains(name)) {
            return "its part " + name + " is missing";
        }
    }
    return {};
}

} // namespace shipcard
