// CRC-32 by carry-less multiplication where the processor has it, else by slicing eight
// bytes at a time, and joining two CRCs in GF(2) arithmetic.
#include "os/crc32.h"

#include <array>
#include <bit>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define WISHWELL_CRC_FOLD 1
#endif

namespace ww {
namespace {

constexpr std::uint32_t kPolynomial = 0xEDB88320U;

// kTables[0] is the classic byte table; kTables[k] moves a byte's effect k bytes further on,
// so eight bytes are folded in with eight look-ups and no dependency between them.
constexpr auto kTables = [] {
    std::array<std::array<std::uint32_t, 256>, 8> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) {
            c = (c & 1U) != 0 ? kPolynomial ^ (c >> 1) : c >> 1;
        }
        t[0][i] = c;
    }
    for (std::size_t k = 1; k < t.size(); ++k) {
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint32_t prev = t[k - 1][i];
            t[k][i] = (prev >> 8) ^ t[0][prev & 0xFFU];
        }
    }
    return t;
}();

// a * b modulo the polynomial, both in the reflected order the CRC keeps its bits in.
std::uint32_t multiplyModP(std::uint32_t a, std::uint32_t b) {
    std::uint32_t product = 0;
    for (std::uint32_t m = 1U << 31; m != 0; m >>= 1) {
        if ((a & m) != 0) {
            product ^= b;
        }
        b = (b & 1U) != 0 ? (b >> 1) ^ kPolynomial : b >> 1;
    }
    return product;
}

// x to the power 2^k modulo the polynomial, for k = 0..31 (the powers repeat after that).
const std::array<std::uint32_t, 32> kPowersOfTwo = [] {
    std::array<std::uint32_t, 32> t{};
    std::uint32_t p = 1U << 30;  // x^1
    for (auto& entry : t) {
        entry = p;
        p = multiplyModP(p, p);
    }
    return t;
}();

#ifdef WISHWELL_CRC_FOLD
__attribute__((target("sse2"))) __m128i load(const unsigned char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// x times the two halves of k, added to the next 16 bytes.
__attribute__((target("pclmul,sse2"))) __m128i fold(__m128i x, __m128i k, __m128i next) {
    return _mm_xor_si128(
        _mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

// Folds 16 bytes at a time with carry-less multiplication by x^(128+64) and x^128 modulo
// the polynomial, four lanes wide, then reduces the last 128 bits to 32 (Barrett). The
// constants are those powers of x, bit-reflected as the CRC keeps its bits. `n` is at
// least 64 and a multiple of 16; `crc` and the result are the running (inverted) value.
__attribute__((target("pclmul,sse4.1"))) std::uint32_t foldCrc(const unsigned char* p,
                                                               std::size_t n, std::uint32_t crc) {
    const __m128i by64 = _mm_set_epi64x(0x1c6e41596, 0x154442bd4);
    const __m128i by16 = _mm_set_epi64x(0x0ccaa009e, 0x1751997d0);
    const __m128i by4 = _mm_set_epi64x(0, 0x163cd6124);
    const __m128i barrett = _mm_set_epi64x(0x1f7011641, 0x1db710641);
    const __m128i low32 = _mm_set_epi32(0, 0, 0, -1);
    __m128i x1 = _mm_xor_si128(load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = load(p + 16);
    __m128i x3 = load(p + 32);
    __m128i x4 = load(p + 48);
    p += 64;
    n -= 64;
    for (; n >= 64; p += 64, n -= 64) {
        x1 = fold(x1, by64, load(p));
        x2 = fold(x2, by64, load(p + 16));
        x3 = fold(x3, by64, load(p + 32));
        x4 = fold(x4, by64, load(p + 48));
    }
    x1 = fold(fold(fold(x1, by16, x2), by16, x3), by16, x4);
    for (; n >= 16; p += 16, n -= 16) {
        x1 = fold(x1, by16, load(p));
    }
    // 128 bits to 64, 64 to 32, then the remainder by Barrett reduction.
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(x1, by16, 0x10), _mm_srli_si128(x1, 8));
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 4),
                       _mm_clmulepi64_si128(_mm_and_si128(x1, low32), by4, 0x00));
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), barrett, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, low32), barrett, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x1, t), 1));
}

bool canFold() {
    static const bool can = [] {
        __builtin_cpu_init();  // safe however early the first CRC is taken
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    }();
    return can;
}
#endif

}  // namespace

std::uint32_t crc32(std::string_view bytes, std::uint32_t before) {
    std::uint32_t crc = ~before;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    std::size_t n = bytes.size();
#ifdef WISHWELL_CRC_FOLD
    if (n >= 64 && canFold()) {
        const std::size_t whole = n & ~std::size_t{15};
        crc = foldCrc(p, whole, crc);
        p += whole;
        n -= whole;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        while (n >= 8) {
            std::uint32_t low = 0;
            std::uint32_t high = 0;
            std::memcpy(&low, p, 4);
            std::memcpy(&high, p + 4, 4);
            low ^= crc;
            crc = kTables[7][low & 0xFFU] ^ kTables[6][(low >> 8) & 0xFFU] ^
                  kTables[5][(low >> 16) & 0xFFU] ^ kTables[4][low >> 24] ^
                  kTables[3][high & 0xFFU] ^ kTables[2][(high >> 8) & 0xFFU] ^
                  kTables[1][(high >> 16) & 0xFFU] ^ kTables[0][high >> 24];
            p += 8;
            n -= 8;
        }
    }
    for (; n > 0; --n) {
        crc = kTables[0][(crc ^ *p++) & 0xFFU] ^ (crc >> 8);
    }
    return ~crc;
}

std::uint32_t crc32Join(std::uint32_t crcA, std::uint32_t crcB, std::size_t lengthB) {
    // Appending B shifts A's remainder by 8 * lengthB bits: multiply it by x^(8 lengthB).
    std::uint32_t shift = 1U << 31;  // x^0
    std::size_t k = 3;               // 8 = 2^3 bits a byte
    for (std::size_t n = lengthB; n != 0; n >>= 1, ++k) {
        if ((n & 1U) != 0) {
            shift = multiplyModP(kPowersOfTwo[k & 31U], shift);
        }
    }
    return multiplyModP(shift, crcA) ^ crcB;
}

}  // namespace ww
