// Record tables that more than one generation uses. A generation that keeps
// a record of an older (or newer) one points at that table instead of
// copying it, so a correction reaches every generation that shares it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "edit_io/record_layout.h"

namespace fe {

// The squad list of PES16, kept by PES17 and PES18: 164 bytes, 32 slots with
// 8-bit shirt numbers.
extern const TeamLayout kPes16SquadLayout;
// The team (480 bytes) and tactics (628 bytes) records of PES17, kept by PES18.
extern const TeamLayout kPes17TeamLayout;
extern const TeamLayout kPes17TacticsLayout;
// Name and shirt-name windows of the 188-byte player records of PES17 to PES19.
extern const std::array<TextWindow<PlayerField>, 2> kPes17PlayerTexts;
// The PES20 squad-list rows (40 slots, 16-bit shirt numbers; PES19 keeps them
// in a shorter record) and the PES20 tactics record, kept by PES19.
extern const std::array<LayoutRow<TeamField>, 3> kPes20SquadRows;
extern const TeamLayout kPes20TacticsLayout;

inline constexpr std::size_t kAppearanceRowCount = 23;

// The appearance block, laid out alike in every generation from `base` on:
// the PES16 appearance record from byte 4, the 188-byte player records from
// byte 120, the PES20 record from byte 244. Only the width of gloves_id
// differs (10 bits in PES17, 14 elsewhere).
constexpr std::array<LayoutRow<PlayerField>, kAppearanceRowCount> appearance_rows(std::uint16_t base,
                                                                                  std::uint8_t gloves_id_bits) {
    using P = PlayerField;
    using Row = LayoutRow<PlayerField>;
    const auto at = [base](int offset) { return static_cast<std::uint16_t>(base + offset); };
    return {{
        Row{P::edited_face, at(0), 0, 1},
        Row{P::edited_hairstyle, at(0), 1, 1},
        Row{P::edited_physique, at(0), 2, 1},
        Row{P::edited_strip_style, at(0), 3, 1},
        Row{P::boots_id, at(0), 4, 14},
        Row{P::gloves_id, at(2), 2, gloves_id_bits},
        Row{P::model_id, at(4), 0, 32},
        Row{P::physique, at(8), 0, 4, 0, 14},
        Row{P::appearance_extra_1, at(15), 0, 3},
        Row{P::appearance_extra_2, at(15), 3, 3},
        Row{P::wrist_taping, at(15), 6, 2},
        Row{P::accessory_color, at(16), 0, 3},
        Row{P::glasses_style, at(16), 3, 3},
        Row{P::sleeves, at(16), 6, 2},
        Row{P::inners, at(17), 0, 2},
        Row{P::sock_length, at(17), 2, 2},
        Row{P::undershorts, at(17), 4, 2},
        Row{P::shirttail, at(17), 6, 1},
        Row{P::ankle_taping, at(17), 7, 1},
        Row{P::gloves, at(18), 0, 1},
        Row{P::appearance_extra_3, at(18), 1, 3},
        Row{P::skin_color, at(41), 0, 3},
        Row{P::eye_color, at(60), 0, 4},
    }};
}

// One table made of two: a generation's own rows followed by a shared block.
template <typename Row, std::size_t N, std::size_t M>
constexpr std::array<Row, N + M> join_rows(const std::array<Row, N>& first, const std::array<Row, M>& second) {
    std::array<Row, N + M> rows{};
    std::copy(first.begin(), first.end(), rows.begin());
    std::copy(second.begin(), second.end(), rows.begin() + N);
    return rows;
}

}  // namespace fe
