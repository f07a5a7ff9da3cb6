// A self-check of every record layout table of every generation: each row
// lies inside its record, no two rows (or a row and a text window) claim the
// same bit, and no row is wider than the member it fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "edit_io/generation_codec.h"
#include "model/generation.h"

namespace fe {
namespace {

using P = PlayerField;

const FieldInfo& info_of(PlayerField field) { return player_field(field); }
const FieldInfo& info_of(TeamField field) { return team_field(field); }

// Returns one message for each fault found and an empty list for a sound table. Rows and text
// windows claim their bits through the same owner array, so a window that runs into a row is
// reported just like two colliding rows.
template <typename Field>
std::vector<std::string> layout_faults(const RecordLayout<Field>& layout) {
    std::vector<std::string> faults;
    const std::size_t bits = layout.size * 8;
    std::vector<std::string> owner(bits);
    const auto claim = [&](std::size_t first, std::size_t count, const std::string& name) {
        // The size check comes first because owner has no entry past the record's last bit. The
        // loop below relies on it.
        if (first + count > bits) {
            faults.push_back(name + " ends past the record size " + std::to_string(layout.size));
            return;
        }
        for (std::size_t b = first; b < first + count; ++b) {
            // With atk on bits 0 to 6 and def starting at 0.6, bit 6 already carries the name atk,
            // which gives "byte 0 bit 6". Returning here yields one message per colliding run and
            // not one per shared bit.
            if (!owner[b].empty()) {
                faults.push_back(name + " overlaps " + owner[b] + " at byte " + std::to_string(b / 8) + " bit " +
                                 std::to_string(b % 8));
                return;
            }
            owner[b] = name;
        }
    };
    for (const LayoutRow<Field>& row : layout.rows) {
        const FieldInfo& field = info_of(row.field);
        const std::string name(field.name);
        if (field.is_text() || row.width > field.value_bits()) {
            faults.push_back(name + " is " + std::to_string(row.width) + " bits wide, its member " +
                             std::to_string(field.value_bits()));
        }
        for (int k = 0; k < row.count; ++k) {
            // A row with an order table takes its element numbers from there; otherwise they count
            // up from index. Index 5 with count 3 gives 5, 6 and 7.
            const int element = row.order ? row.order[k] : row.index + k;
            if (element >= field.count) faults.push_back(name + " element " + std::to_string(element) + " is past the member");
        }
        claim(std::size_t{row.byte} * 8 + row.bit, std::size_t{row.count} * row.width, name);
    }
    for (const TextWindow<Field>& window : layout.texts) {
        // The larger of the two sizes is claimed, so whichever reaches further has to stay clear
        // of the rows.
        const std::size_t bytes = std::max(window.max_bytes, window.window_bytes);
        claim(std::size_t{window.byte} * 8, bytes * 8, std::string(info_of(window.field).name) + " window");
    }
    return faults;
}

TEST(LayoutTables, EveryRowFitsItsRecordAndMember) {
    for (int generation = kFirstGeneration; generation <= kLastGeneration; ++generation) {
        SCOPED_TRACE(generation);
        const GenerationCodec* codec = codec_for(generation);
        ASSERT_NE(codec, nullptr);
        const GenerationFormat& f = codec->format();
        for (const auto* layout : {&f.player, &f.appearance}) {
            // Comparing with an empty list, where a count would do, makes a failure print the
            // messages themselves.
            EXPECT_EQ(layout_faults(*layout), std::vector<std::string>{});
        }
        for (const auto* layout : {&f.team, &f.squad, &f.tactics}) {
            EXPECT_EQ(layout_faults(*layout), std::vector<std::string>{});
        }
    }
}

// The check itself: each kind of fault in a small made-up table is found.
TEST(LayoutTables, CheckFindsEachFault) {
    using Row = LayoutRow<PlayerField>;
    struct Case {
        std::vector<Row> rows;
        std::string fault;
    };
    // The record is 4 bytes long, so atk at 3.4 would need bits 28 to 34 of 32. Each table holds
    // exactly one fault, because the loop below expects a single message.
    const Case cases[] = {
        {{Row{P::atk, 0, 0, 7}, Row{P::def, 0, 6, 7}}, "def overlaps atk at byte 0 bit 6"},
        {{Row{P::atk, 3, 4, 7}}, "atk ends past the record size 4"},
        {{Row{P::height, 0, 0, 9}}, "height is 9 bits wide, its member 8"},
        {{Row{P::com_styles, 0, 0, 1, 5, 3}}, "com_styles element 7 is past the member"},
    };
    for (const Case& c : cases) {
        const PlayerLayout layout{4, c.rows, {}};
        const std::vector<std::string> faults = layout_faults(layout);
        // Stops the test before faults[0] is read from an empty list.
        ASSERT_EQ(faults.size(), 1u) << c.fault;
        EXPECT_EQ(faults[0], c.fault);
    }
}

}  // namespace
}  // namespace fe
