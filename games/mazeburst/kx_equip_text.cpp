// The texts the equip screens show for the highlighted item.
#include "games/mazeburst/kx_equip_text.h"

#include <cstdio>

#include "games/mazeburst/core/kx_item_tables.h"

namespace {

// Turns item numbers into descriptive sentences. Five tables are indexed directly by number, so an
// entry's position is its meaning, and a line inserted in the middle would shift all later ones.
// The lookups go through one bounds-checked helper. Gear, special and upgrade texts are returned
// as pointers to literals that live as long as the program, while the weapon text is put together
// from two tables in a static buffer that the next call overwrites.
const char* const KX_GEAR_TEXTS[] = {
    "Gravitix Inc. makes a decent although basic line of Pellet Gear for newcomers serious about hunting down energy "
    "beasts.",
    "Gravitix apparently has an experimental Dual-Weapon Gear. Not very powerful overall but very well balanced.",
    "Omnicorp is a massive corporate entity seeking to profit off the energy beast crisis. They also have pretty "
    "decent Pellet Gear to boot.",
    "Omnicorp's top-of-the-line Gear is typically only available to those who pass a rigorous physical exam due to how "
    "heavy it is.",
    "Dynatron Gear is specialized for high-energy, high-damage combat. Alas, that's pretty much all its good for.",
    "Ion Tactics is a serious contender for high-end pellet gear models. They're also made in very limited quantities "
    "and are surprisingly fragile due to lightweight components.",
    "Valuegear is meant for newcomers but their standard models aren't very impressive... their \"Pro\" models on the "
    "other hand aren't too shabby.",
    "Star Phasor is the best when it comes to highly customizable pellet gear, but they don't offer as many features "
    "from the get-go.",
    "Star Phasor apparently has been working on an even stronger prototype. Definitely stronger than their normal "
    "models, but not by much.",
    "Luminessence is a very tight-lipped company which makes pellet gear for military purposes. This stuff is "
    "seriously powerful but difficult to customize.",
    "Unlike most Luminessence gear, the Retaliator is designed for extreme damage potential through quick, precision "
    "strikes.",
    "There's apparently an ultra-secret Mk II version of the Retaliator. This thing is ridiculously powerful!",
    "The serial number suggests this was made by Kirowa Hensai Corp., but they typically only make weapons and "
    "accessories, not the gear itself...",
    "The serial number doesn't really help identify who made this gear... It's extremely powerful, has thick armour, "
    "but only supports one weapon mount... curious...",
    "There's no identifying markings on this gear at all yet it's incredibly powerful and lightweight. Must be a "
    "prototype... but from whom?",
};

// Indexed by weapon kind, 0 to 9. Neighbouring literals without a comma between them join into one
// entry, so some entries span two lines; a lost comma would merge two kinds and move the later
// ones down by one.
const char* const KX_WEAPON_KIND_TEXTS[] = {
    "Very basic and reliable weapon. Easy to use and versatile.",
    "Fires fast-moving pulses of energy that are powerful but can't be fired rapidly.",
    "Rapid fire weapon that does decent damage but has slow moving shots.",
    "Rapid fire weapon that's short range but powerful. Can inflict burns.",
    "Has a low rate of fire but each rocket explodes on impact, possibly damaging multiple targets.",
    "Although not very powerful, this weapon fires rapidly, uses very little energy, and can break away armour.",
    "Extremely powerful weapon but has a low rate of fire.",
    "Not very powerful and doesn't fire very rapidly, but each slot slows down the target temporarily, making them "
    "easier to shoot.",
    "Powerful weapon which automatically turns corners to potentially hit things.",
    "Instantly hits its mark but consumes a ton of power, though it also causes flux which can absorb some power back "
    "from the target.",
};

// Indexed by weapon variant, 0 to 13. Each sentence is worded to follow a kind's text: kind 4 with
// variant 2 gives the rocket sentence and then the "Heavy" one. Entry 0 has to stay in place even
// though it adds no sentence, since variant 1 must land on the second entry.
const char* const KX_VARIANT_TEXTS[] = {
    "",
    "It's also been modified to be slightly more effective overall.",
    "It's also a \"Heavy\" variant which does more damage but uses more energy.",
    "It's also been permanently energized so that it consumes less energy when fired.",
    "It's also a \"Fast\" variant which shoots faster but uses more energy.",
    "This \"Super\" weapon is significantly more effective than normal weapons!",
    "It's also a \"Guardian\" variant which uses more energy but fires both in front of and behind you simultaneously.",
    "It also has a cycled chamber, doubling the firing rate without consuming much more energy.",
    "This \"Ultra\" weapon has far greater stats overall than normal weapons!",
    "It's also been customized to emphasise the manufacturer's trademark build qualitites.",
    "It's also a \"Piercing\" variant which can get through armour much more easily.",
    "It also has supercharged solar cells installed, dramatically reducing its energy usage.",
    "This \"Hyper\" weapon is extraordinarily more powerful compared to just about anything!",
    "It's also been heavily modified to be able to damage Death Blobs... how is that even possible?!",
};

// Indexed by the special's kind, 0 to 12. The texts are fixed and carry no figures from the item
// itself, so durations and strengths are described only in general terms.
const char* const KX_SPECIAL_TEXTS[] = {
    "Stops time for a few seconds for everything except you and your attacks.",
    "Engages a powerful shield which makes you invulnerable to all damage for a few seconds.",
    "Doubles your energy rate for a short while, allowing you to collect much more energy from the pellets you pick "
    "up.",
    "Instantly grabs many of the pellets within a sizable field around you, even through the walls.",
    "Allows your weapons to damage armour for a short while.",
    "Overcharges the next shot you fire by an extreme amount, causing a massive damage boost.",
    "Simply activate next to a beast lair and it will be instantly destroyed, though it only functions on \"normal\" "
    "beast lairs, whatever THAT means...",
    "Greatly improves your movement speed for a short while.",
    "Restores some of your life when used.",
    "Allows you to fire any of your weapons without losing any energy for a few seconds.",
    "Drops a mine which can instantly destroy any beast or cyborg who travels overtop, though if left alone it will "
    "disappear after a minute.",
    "Makes you invisible to all beasts, cyborgs and tracking weapons until the next time you fire, though you won't be "
    "able to collect pellets either.",
    "Flashes the area around you dealing damage equal to double the amount of life you've lost. Higher effectiveness "
    "results in a larger area of effect.",
};

// Indexed by the upgrade's kind, 0 to 17. A new kind's text must go at the end, at the position
// equal to its number.
const char* const KX_UPGRADE_TEXTS[] = {
    "Allows you to move faster relative to how much you're weighted down.",
    "Boosts your power level so you can do more damage with less energy stored.",
    "Increases your armour rating so that you suffer less damage from enemy attacks.",
    "Increases your life rating so you can sustain more damage without being killed.",
    "Boosts the rate at which you generate energy from each pellet you collect.",
    "Improves weapon efficiency so that less energy is lost when you fire. (Not shown on prep.)",
    "Increases resistance to burning attacks which cause lingering damage over a period of time.",
    "Increases resistance to flux attacks which sap away your energy.",
    "Increases resistance to armour breaking attacks which chip away at your armour rating.",
    "Increases resistance to slowing attacks which temporarily decrease your movement speed.",
    "Increases ALL resistance levels by the amount indicated.",
    "Doesn't seem to do anything... at least, not during combat...",
    "Lets you pass through one-way arrows in the wrong direction.",
    "Pass over goop much faster than usual; Equip two to completely negate the effects of goop.",
    "Pass through radiation with less armour damage; Equip two to completely negate radiation.",
    "Lets you pass through barriers as if they weren't even there.",
    "Take less damage from corruption; Equip two to completely negate the effects of corruption.",
    "Cuts through the visual trickery of some beasts and also flashes anything which is tracking you.",
};
// The table is taken as a reference to an array, so N is deduced from the initialiser and a longer
// table widens the valid range by itself. A plain pointer parameter would lose the length.
template <size_t N>
const char* pick(const char* const (&table)[N], int32_t i) {
  // The sign is tested before the cast, so the unsigned comparison with N only sees real
  // positions. With the 15 gear texts, 14 gives the last one and 15 the fallback. The fallback is
  // a literal rather than null, which keeps the %s arguments in kx_weapon_text valid.
  return i >= 0 && size_t(i) < N ? table[i] : "";
}

}  // namespace

// The result points at a literal, so unlike a weapon text it stays valid after later calls.
const char* kx_gear_text(int32_t description) { return pick(KX_GEAR_TEXTS, description); }

// The kind and the variant are looked up separately, so a number outside one table does not lose
// the text from the other.
const char* kx_weapon_text(const T_KX_ITEM& weapon) {
  // Static so that the returned pointer outlives the call. A caller that needs two weapon texts at
  // once must copy the first before asking for the second, and calls from two threads would write
  // to the same bytes.
  static char buffer[400];
  // snprintf limits the write to the buffer's 400 bytes, including the closing zero, and would cut
  // a longer text. The longest kind and variant sentences together stay below 300 characters, so
  // there is room for somewhat longer entries.
  std::snprintf(buffer, sizeof buffer, "%s %s", pick(KX_WEAPON_KIND_TEXTS, weapon.kind),
                pick(KX_VARIANT_TEXTS, weapon.variant));
  return buffer;
}

const char* kx_special_text(int32_t kind) { return pick(KX_SPECIAL_TEXTS, kind); }

// Kinds 18 to 21 lie past the last index, 17, so the bounds test in pick handles them without
// filler entries in the table.
const char* kx_upgrade_text(int32_t kind) { return pick(KX_UPGRADE_TEXTS, kind); }
