#include "tools/player_templates.h"

#include "model/text.h"

namespace fe {

namespace {

using P = PlayerField;

// One row per ability: gold, silver, 180cm, 185cm.
struct AbilityRow {
    PlayerField field;
    std::array<std::uint8_t, 4> values;
};

constexpr AbilityRow kAbilityTable[kAbilityCount] = {
    {P::atk, {99, 88, 87, 92}},
    {P::ball_ctrl, {99, 88, 87, 87}},
    {P::drib, {99, 88, 87, 92}},
    {P::lowpass, {99, 88, 87, 87}},
    {P::loftpass, {99, 88, 87, 87}},
    {P::finish, {99, 88, 87, 87}},
    {P::place_kick, {93, 88, 70, 70}},
    {P::swerve, {99, 88, 87, 87}},
    {P::header, {99, 95, 77, 77}},
    {P::def, {55, 66, 77, 47}},
    {P::ball_win, {93, 88, 72, 60}},
    {P::kick_pwr, {99, 88, 87, 92}},
    {P::speed, {93, 88, 77, 92}},
    {P::exp_pwr, {93, 88, 77, 92}},
    {P::body_ctrl, {99, 88, 77, 92}},
    {P::phys_cont, {93, 88, 72, 77}},
    {P::jump, {99, 95, 72, 77}},
    {P::stamina, {93, 88, 67, 62}},
    {P::gk, {99, 88, 77, 77}},
    {P::catching, {99, 88, 70, 70}},
    {P::clearing, {99, 88, 77, 77}},
    {P::reflex, {99, 88, 73, 73}},
    {P::cover, {99, 88, 73, 73}},
    {P::tight_possession, {99, 95, 87, 87}},
    {P::aggression, {99, 88, 95, 87}},
};

constexpr std::uint8_t kTemplateHeight[4] = {197, 192, 180, 185};

template <typename F>
constexpr auto column(F pick) {
    std::array<decltype(pick(kAbilityTable[0])), kAbilityCount> out{};
    for (int i = 0; i < kAbilityCount; ++i) out[static_cast<std::size_t>(i)] = pick(kAbilityTable[i]);
    return out;
}

}  // namespace

const std::array<PlayerField, kAbilityCount>& ability_fields() {
    static constexpr auto kFields = column([](const AbilityRow& row) { return row.field; });
    return kFields;
}

const std::array<std::uint8_t, kAbilityCount>& template_abilities(PlayerTemplate which) {
    static constexpr std::array<std::array<std::uint8_t, kAbilityCount>, 4> kColumns = {
        column([](const AbilityRow& row) { return row.values[0]; }),
        column([](const AbilityRow& row) { return row.values[1]; }),
        column([](const AbilityRow& row) { return row.values[2]; }),
        column([](const AbilityRow& row) { return row.values[3]; }),
    };
    return kColumns[static_cast<std::size_t>(which)];
}

std::uint8_t template_height(PlayerTemplate which) { return kTemplateHeight[static_cast<std::size_t>(which)]; }

void apply_template_abilities(PlayerEntry& player, PlayerTemplate which) {
    const auto& values = template_abilities(which);
    for (int i = 0; i < kAbilityCount; ++i) {
        set_element(&player, player_field(ability_fields()[static_cast<std::size_t>(i)]), 0,
                    values[static_cast<std::size_t>(i)]);
    }
}

Medal medal_of(const PlayerEntry& player) {
    const std::u16string_view name = text16_view(player.name, std::size(player.name));
    if (name.starts_with(kGoldPrefix)) return Medal::Gold;
    if (name.starts_with(kSilverPrefix)) return Medal::Silver;
    return Medal::None;
}

}  // namespace fe
