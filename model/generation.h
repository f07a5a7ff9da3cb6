// The game generations (16..21) and sets of them. What each generation
// stores and its limits: edit_io/generation_traits.h.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace fe {

inline constexpr int kFirstGeneration = 16;
inline constexpr int kLastGeneration = 21;

// Every generation, newest first: the order in which a file's generation is
// looked for, so that the newest wins if a library lets several keys decrypt.
inline constexpr std::array<int, kLastGeneration - kFirstGeneration + 1> kGenerationsNewestFirst = [] {
    std::array<int, kLastGeneration - kFirstGeneration + 1> order{};
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = kLastGeneration - static_cast<int>(k);
    return order;
}();

// A set of generations, e.g. those that show a control or store a field.
class GenerationSet {
public:
    constexpr GenerationSet() = default;
    // first..last, both included.
    static constexpr GenerationSet range(int first, int last) {
        GenerationSet set;
        for (int g = first; g <= last; ++g) set = set.with(g);
        return set;
    }
    static constexpr GenerationSet all() { return range(kFirstGeneration, kLastGeneration); }
    // The generations for which `holds(generation)` is true.
    template <typename Fact>
    static constexpr GenerationSet where(Fact holds) {
        GenerationSet set;
        for (int g = kFirstGeneration; g <= kLastGeneration; ++g) {
            if (holds(g)) set = set.with(g);
        }
        return set;
    }
    constexpr GenerationSet with(int generation) const {
        GenerationSet set = *this;
        if (generation >= kFirstGeneration && generation <= kLastGeneration) {
            set.bits_ = static_cast<std::uint8_t>(bits_ | bit(generation));
        }
        return set;
    }
    constexpr bool contains(int generation) const {
        return generation >= kFirstGeneration && generation <= kLastGeneration && (bits_ & bit(generation)) != 0;
    }
    constexpr bool operator==(const GenerationSet&) const = default;

private:
    static constexpr unsigned bit(int generation) { return 1u << (generation - kFirstGeneration); }
    std::uint8_t bits_ = 0;
};

}  // namespace fe
