// SPDX-License-Identifier: GPL-3.0-or-later
// PNG encoding (see png_file.h): one IDAT chunk holding a zlib stream of a single deflate block
// with the fixed Huffman codes and a plain LZ77 search. That is far from the smallest encoding,
// but icons are mostly flat colour, and the code is short and gives the same bytes everywhere.

#include "tools/png_file.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// ---- checksums ---------------------------------------------------------------------------------

uint32_t Crc32(const std::string& bytes, size_t from)
{
    // Built once, on the first call. Entry n is what eight shift-and-xor steps make of the byte n,
    // so the loop below handles a whole byte with one lookup.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    // Starting from all ones makes leading zero bytes count; PNG's CRC asks for this start and for
    // the inversion at the end.
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = from; i < bytes.size(); ++i)
        crc = table[(crc ^ static_cast<uint8_t>(bytes[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// The checksum that ends a zlib stream. Both sums are reduced after each byte, so they stay below
// 65521 and fit in 16 bits each. The single byte 5 gives a = 6 and b = 6, hence 0x00060006; no
// bytes at all give 1.
uint32_t Adler32(const std::vector<uint8_t>& bytes)
{
    uint32_t a = 1, b = 0;
    for (const uint8_t byte : bytes) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// ---- deflate with the fixed codes ---------------------------------------------------------------

class BitWriter {
public:
    // `count` bits of `value`, least significant first (deflate's order for everything but codes).
    void Bits(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) {
            // The pending byte fills from its lowest bit upward and is flushed at the eighth, so
            // bits_ never holds more than one byte.
            bits_ |= ((value >> i) & 1) << used_;
            if (++used_ == 8)
                Flush();
        }
    }
    // A Huffman code: most significant bit first.
    void Code(uint32_t code, int length)
    {
        // Bits writes just the lowest bit of the shifted value, so counting i down sends the top
        // bit first.
        for (int i = length - 1; i >= 0; --i)
            Bits(code >> i, 1);
    }
    std::vector<uint8_t> Finish()
    {
        // A partly filled last byte goes out with zeros in its unused high bits. The buffer is
        // then moved away, so Finish is the last call on a writer.
        if (used_ > 0)
            Flush();
        return std::move(bytes_);
    }

private:
    void Flush()
    {
        bytes_.push_back(static_cast<uint8_t>(bits_));
        bits_ = 0;
        used_ = 0;
    }
    std::vector<uint8_t> bytes_;
    uint32_t bits_ = 0;
    int used_ = 0;
};

// Literal/length symbol 0..287 in the fixed code.
void Symbol(BitWriter& out, int symbol)
{
    // Each range has its own first code and length: literal 65 becomes 0x30 + 65 = 0x71 in 8 bits,
    // and the end-of-block symbol 256 becomes seven zero bits.
    if (symbol < 144)
        out.Code(0x30 + symbol, 8);
    else if (symbol < 256)
        out.Code(0x190 + symbol - 144, 9);
    else if (symbol < 280)
        out.Code(symbol - 256, 7);
    else
        out.Code(0xC0 + symbol - 280, 8);
}

// Entry l belongs to symbol 257 + l: the shortest length it stands for, and below it the number of
// extra bits that hold the excess over that length.
constexpr int kLengthBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                               31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr int kDistanceBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                 33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                  6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

void Match(BitWriter& out, int length, int distance)
{
    // Searching from the top finds the largest base not above the length, so 258 gets its own
    // entry without extra bits. Length 20 stops at l = 12 (base 19): symbol 269, then the excess 1
    // in two bits. A length under 3 would run off the table's start.
    int l = 28;
    while (kLengthBase[l] > length)
        --l;
    Symbol(out, 257 + l);
    out.Bits(static_cast<uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    // Likewise for the distance, whose code is a plain 5-bit number: 100 gives d = 13 (base 97)
    // and the excess 3 in five bits.
    int d = 29;
    while (kDistanceBase[d] > distance)
        --d;
    out.Code(static_cast<uint32_t>(d), 5);
    out.Bits(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& data)
{
    constexpr int kWindow = 32768, kMaxMatch = 258, kMinMatch = 3, kChain = 32;
    constexpr uint32_t kHashSize = 1u << 15;
    // Hash chains: head has the latest position inserted for each hash, and previous links a
    // position to the one before it with the same hash; -1 ends a chain.
    std::vector<int> head(kHashSize, -1), previous(data.size(), -1);
    const auto hash = [&](size_t i) { return ((data[i] << 10) ^ (data[i + 1] << 5) ^ data[i + 2]) & (kHashSize - 1); };
    const auto insert = [&](size_t i) {
        // The last two positions have no three bytes left to hash, so they are never inserted.
        if (i + kMinMatch <= data.size()) {
            const uint32_t h = hash(i);
            previous[i] = head[h];
            head[h] = static_cast<int>(i);
        }
    };

    BitWriter out;
    out.Bits(1, 1);  // the final block
    out.Bits(1, 2);  // fixed codes
    size_t i = 0;
    while (i < data.size()) {
        int bestLength = 0, bestDistance = 0;
        if (i + kMinMatch <= data.size()) {
            const int limit = static_cast<int>(std::min<size_t>(kMaxMatch, data.size() - i));
            int candidate = head[hash(i)];
            // A chain runs from the newest position to the oldest, so distances only grow and the
            // first one outside the window ends the search. kChain bounds the time spent on
            // repetitive data.
            for (int chain = 0; candidate >= 0 && chain < kChain; ++chain, candidate = previous[candidate]) {
                const int distance = static_cast<int>(i) - candidate;
                if (distance > kWindow)
                    break;
                int length = 0;
                // Different bytes can share a hash, so the comparison starts at the first byte.
                // The match may run past i into the bytes it is itself producing: five equal bytes
                // become one literal and a match of length 4 at distance 1.
                while (length < limit && data[candidate + length] == data[i + length])
                    ++length;
                // Only a strictly longer match replaces the best, so among equal lengths the
                // nearest wins, which never needs more extra bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit)
                        break;
                }
            }
        }
        if (bestLength >= kMinMatch) {
            Match(out, bestLength, bestDistance);
            // Every position the match covers is inserted, not just its first, so that later
            // matches can start inside it.
            for (int k = 0; k < bestLength; ++k)
                insert(i + k);
            i += bestLength;
        } else {
            Symbol(out, data[i]);
            insert(i);
            ++i;
        }
    }
    Symbol(out, 256);  // end of block
    return out.Finish();
}

// ---- PNG chunks ---------------------------------------------------------------------------------

void Big32(std::string& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(value >> shift & 0xFF));
}

void Chunk(std::string& out, const char* type, const std::string& data)
{
    Big32(out, static_cast<uint32_t>(data.size()));
    // The length field counts the data alone, while the CRC covers type and data, so the start is
    // taken after the length is written.
    const size_t start = out.size();
    out += type;
    out += data;
    Big32(out, Crc32(out, start));
}

}  // namespace

std::string EncodePng(int width, int height, const std::vector<uint32_t>& pixels)
{
    std::vector<uint8_t> raw;  // each row: filter type 0, then R G B A per pixel
    raw.reserve(static_cast<size_t>(height) * (4 * width + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = pixels[static_cast<size_t>(y) * width + x];
            raw.insert(raw.end(), {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p),
                                   static_cast<uint8_t>(p >> 24)});
        }
    }
    // Read as one big-endian number, the two bytes must be a multiple of 31: 0x7801 = 30721 = 31 ·
    // 991.
    std::string zlib = "\x78\x01";  // deflate, 32 KiB window, no dictionary
    for (const uint8_t byte : Deflate(raw))
        zlib.push_back(static_cast<char>(byte));
    // The checksum is of the bytes before compression, filter bytes included.
    Big32(zlib, Adler32(raw));

    std::string header;
    Big32(header, static_cast<uint32_t>(width));
    Big32(header, static_cast<uint32_t>(height));
    // The explicit length keeps the zero bytes, at the first of which a plain C string would end.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits per channel, RGBA, no interlace

    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", "");
    return png;
}
