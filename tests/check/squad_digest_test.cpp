// The keyed digest of a player's compared fields, against what equals() compares.
#include "check/squad_digest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string_view>

#include "model/text.h"
#include "tests/support/field_changes.h"
#include "tests/support/fixture_builder.h"

namespace fe {
namespace {

// The tests only compare digests with one another, never with a stored value, so this key can be
// changed freely.
constexpr SipKey kKey{0x0123456789abcdefull, 0xfedcba9876543210ull};

PlayerEntry digest_sample_player() {
    PlayerEntry player = fixtures::make_player(100002, u"Ann Example");
    std::strcpy(player.shirt_name, "EXAMPLE");
    player.skills[40] = 1;
    player.physique[13] = -3;
    return player;
}

TEST(PlayerDigest, EqualPlayersDigestAlikeWhateverFollowsTheirTexts) {
    const PlayerEntry a = digest_sample_player();
    PlayerEntry b = a;
    // "Ann Example" ends at index 11 and "EXAMPLE" at index 7, so indexes 20 and 19 lie past the
    // terminators, where equals() does not look.
    b.name[20] = u'x';  // after the terminator
    b.shirt_name[19] = 'y';
    ASSERT_TRUE(a.equals(b));
    EXPECT_EQ(player_digest(a, kKey), player_digest(b, kKey));
    EXPECT_NE(player_digest(a, kKey), player_digest(a, {kKey.k0, kKey.k1 + 1}));
}

TEST(PlayerDigest, EveryComparedFieldChangesTheDigestAndNoOtherDoes) {
    const PlayerEntry base = digest_sample_player();
    const std::uint64_t base_digest = player_digest(base, kKey);
    fixtures::for_each_field_changed(base, [&](const FieldInfo& field, const PlayerEntry& changed) {
        // One list of exempt fields judges both the digest and equals(), so a field that only one
        // of them covers fails here under its name.
        const bool compared = !fixtures::player_fields_not_compared().contains(field.name);
        EXPECT_EQ(player_digest(changed, kKey) != base_digest, compared) << field.name;
        EXPECT_EQ(!changed.equals(base), compared) << field.name;
    });
}

TEST(PlayerDigest, ATextsEndCannotMoveIntoTheNextText) {
    // The name's bytes 41 42 then an empty shirt name, against an empty name
    // then the shirt name's bytes 41 42.
    PlayerEntry a = digest_sample_player();
    // On a little-endian machine U+4241 is stored as the bytes 41 42, the same as "AB". A digest
    // of the bare text bytes would see 41 42 for both players, so where each text ends has to
    // count too.
    store_text16(a.name, std::size(a.name), u"\u4241");
    a.shirt_name[0] = 0;
    PlayerEntry b = digest_sample_player();
    b.name[0] = 0;
    std::strcpy(b.shirt_name, "AB");
    EXPECT_NE(player_digest(a, kKey), player_digest(b, kKey));
}

}  // namespace
}  // namespace fe
