/*
 * Turns the four templates into concrete player values by looking them up in the recipe's classes.
 * A template is first mapped to a class index; height, form, weak foot and name prefix then come
 * from that class. The ability fields and the templates' ability values are tables built on first
 * use, both in pane order, so the same position means the same ability in both.
 */
#include "tools/player_templates.h"

namespace fe {

namespace {

// Indexed by the value of PlayerTemplate, so the entries must stay in the order of its
// enumerators.
constexpr std::size_t kTemplateClass[] = {aatf::kClassGold, aatf::kClassSilver, aatf::kClass180, aatf::kClass185};

std::size_t class_index(PlayerTemplate which) { return kTemplateClass[static_cast<std::size_t>(which)]; }

template <typename Pick>
auto in_pane_order(Pick pick) {
    std::array<decltype(pick(aatf::kAbilities[0])), kAbilityCount> out{};
    const auto& rules = aatf::abilities_in_pane_order();
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = pick(*rules[k]);
    return out;
}

}  // namespace

const aatf::PlayerClass& template_class(PlayerTemplate which) { return aatf::kClasses[class_index(which)]; }

const std::array<PlayerField, kAbilityCount>& ability_fields() {
    static const auto kFields = in_pane_order([](const aatf::AbilityRule& rule) { return rule.field; });
    return kFields;
}

const std::array<std::uint8_t, kAbilityCount>& template_abilities(PlayerTemplate which) {
    static const std::array<std::array<std::uint8_t, kAbilityCount>, 4> kColumns = [] {
        std::array<std::array<std::uint8_t, kAbilityCount>, 4> out{};
        for (std::size_t t = 0; t < out.size(); ++t) {
            const std::size_t c = kTemplateClass[t];
            out[t] = in_pane_order([c](const aatf::AbilityRule& rule) { return rule.required[c]; });
        }
        return out;
    }();
    return kColumns[static_cast<std::size_t>(which)];
}

std::uint8_t template_height(PlayerTemplate which) { return template_class(which).height; }

int template_form(PlayerTemplate which, bool goalkeeper) { return aatf::class_form(template_class(which), goalkeeper); }

int template_weak_foot(PlayerTemplate which, std::uint8_t play_style) {
    return aatf::class_weak_foot(template_class(which), play_style);
}

int template_injury_resist() { return aatf::kBudget.injury_resist; }

std::u16string template_name(std::u16string_view name, PlayerTemplate which) {
    // At most one prefix is removed. Classes without a prefix are skipped, because every name
    // starts with an empty string and the loop would end there with the real prefix still in
    // place.
    for (const aatf::PlayerClass& cls : aatf::kClasses) {
        if (!cls.prefix.empty() && name.starts_with(cls.prefix)) {
            name.remove_prefix(cls.prefix.size());
            break;
        }
    }
    return std::u16string(template_class(which).prefix) + std::u16string(name);
}

void apply_template_abilities(PlayerEntry& player, PlayerTemplate which) {
    const auto& values = template_abilities(which);
    // Entry k of one table belongs to entry k of the other; reordering just one would write values
    // into the wrong abilities.
    for (std::size_t k = 0; k < values.size(); ++k) set_element(&player, player_field(ability_fields()[k]), 0, values[k]);
}

}  // namespace fe
