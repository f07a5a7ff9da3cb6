// Records as JSON written piece by piece: the same bytes as one dump of the
// whole document.
#include "model/record_json.h"

#include <gtest/gtest.h>

namespace fe {
namespace {

using nlohmann::ordered_json;

TEST(RecordJson, PiecesAtTheirDepthMakeTheBytesOfOneDump) {
    PlayerEntry player;
    player.player_id = 100001;
    player.name[0] = u'\u00C5';
    player.physique[3] = -2;
    const ordered_json values[] = {
        7,
        "text",
        ordered_json::array(),
        ordered_json::object(),
        ordered_json::parse(R"({"a": [1, [2, []], {"b": {}}], "c": "x\ny"})"),
        player_to_json(player),
    };
    for (const ordered_json& value : values) {
        // {"list": [value, value]}, two levels down.
        const ordered_json whole = {{"list", {value, value}}};
        std::string pieces = "{\n \"list\": [\n  ";
        append_json_at_depth(pieces, value, 2);
        pieces += ",\n  ";
        append_json_at_depth(pieces, value, 2);
        pieces += "\n ]\n}";
        EXPECT_EQ(pieces, whole.dump(1)) << value.dump();

        std::string alone;
        append_json_at_depth(alone, value, 0);
        EXPECT_EQ(alone, value.dump(1));
    }
}

}  // namespace
}  // namespace fe
