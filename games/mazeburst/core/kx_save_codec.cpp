// The save payload after the head: field by field, little-endian.
#include <cmath>
#include <cstring>

#include "games/mazeburst/core/kx_bytes.h"
#include "games/mazeburst/core/kx_save.h"

namespace {

// Writes and reads the save payload as one fixed sequence of fields over a pair of callbacks, so
// the same code serves files and memory. T_WRITER and T_READER carry the bytes, and the first call
// that fails ends the work with a code for its group of fields. The encoder and decoder must keep
// the same field order, while their code numbers differ: rewards are 8 when writing and 5 when
// reading. Decoding fills a local record, which reaches the caller only after validation.
int32_t i32_at(const uint8_t* p) { return static_cast<int32_t>(kx_get_u32(p)); }

constexpr int32_t REWARD_BYTES = KX_REWARDS * KX_ITEM_BYTES;

// Pointer word of the profile that an item's slot fills, or -1.
int32_t link_word(const T_KX_ITEM& item) {
  // Gear takes word 0, weapons start at 1, the special is 3 and upgrades start at 4. An upgrade in
  // slot 2 therefore marks word 6, bytes 24 to 27 of the profile. An item that is not equipped has
  // slot -1 and marks nothing.
  switch (item.item_class) {
    case KX_CLASS_GEAR: return item.slot == 0 ? 0 : -1;
    case KX_CLASS_WEAPON: return item.slot >= 0 && item.slot < KX_WEAPON_SLOTS ? 1 + item.slot : -1;
    case KX_CLASS_SPECIAL: return item.slot == 0 ? 3 : -1;
    case KX_CLASS_UPGRADE: return item.slot >= 0 && item.slot < KX_UPGRADE_SLOTS ? 4 + item.slot : -1;
    default: return -1;
  }
}

struct T_WRITER {
  const T_KX_BYTE_SINK& sink;
  bool put(const uint8_t* data, uint32_t size) { return sink.write(sink.context, data, size); }
  bool put_i32(int32_t v) {
    uint8_t b[4];
    kx_put_u32(b, static_cast<uint32_t>(v));
    return put(b, 4);
  }
};

struct T_READER {
  const T_KX_BYTE_SOURCE& source;
  bool get(uint8_t* data, uint32_t size) { return source.read(source.context, data, size); }
  bool get_i32(int32_t* v) {
    uint8_t b[4];
    if (!get(b, 4)) return false;
    *v = i32_at(b);
    return true;
  }
};

T_KX_SAVE_RESULT write_failed(int32_t code) { return {KX_SAVE_WRITE_FAILED, code}; }
T_KX_SAVE_RESULT corrupt(int32_t code) { return {KX_LOAD_CORRUPT, code}; }

}  // namespace

// The sink keeps only the pointer, so the vector must outlive it. Data is appended, never
// overwritten.
T_KX_BYTE_SINK kx_memory_sink(std::vector<uint8_t>* out) {
  return {out, [](void* c, const uint8_t* data, uint32_t size) {
            auto* v = static_cast<std::vector<uint8_t>*>(c);
            v->insert(v->end(), data, data + size);
            return true;
          }};
}

T_KX_BYTE_SOURCE kx_memory_source(T_KX_MEMORY_SOURCE* in) {
  return {in, [](void* c, uint8_t* data, uint32_t size) {
            auto* s = static_cast<T_KX_MEMORY_SOURCE*>(c);
            // at never passes size, so the subtraction cannot wrap, and comparing with what is
            // left avoids an overflow in at + size. A refused read, including one of zero bytes,
            // moves nothing.
            if (size == 0 || s->size - s->at < size) return false;
            std::memcpy(data, s->data + s->at, size);
            s->at += size;
            return true;
          }};
}

T_KX_SAVE_RESULT kx_save_encode(const T_KX_BYTE_SINK& sink, const T_GLYX_SAVE_HEAD& head, const T_KX_SAVE_DATA& data) {
  T_WRITER w{sink};
  std::vector<uint8_t> bytes(SAVE_HEAD_BYTES);
  // The head is encoded whole and then sent in pieces, so that a failure can tell the magic, the
  // label and the three parts of a preview cell apart.
  head.encode(bytes.data());
  const uint8_t* p = bytes.data();
  if (!w.put(p, SAVE_MAGIC_BYTES)) return write_failed(1);
  p += SAVE_MAGIC_BYTES;
  if (!w.put(p, SAVE_LABEL_BYTES)) return write_failed(2);
  p += SAVE_LABEL_BYTES;
  for (int32_t i = 0; i < SAVE_PREVIEW_CELLS; ++i, p += SAVE_CELL_BYTES) {
    if (!w.put(p, 1)) return write_failed(3);
    if (!w.put(p + 1, 16)) return write_failed(4);
    if (!w.put(p + 17, 16)) return write_failed(5);
  }
  if (!w.put_i32(KX_SAVE_VERSION)) return write_failed(6);

  uint8_t profile[KX_PROFILE_BYTES];
  kx_profile_encode(data.profile, profile);
  // A saved pointer would mean nothing in another run. Each equipped item leaves a 1 in its word
  // instead, and kx_save_commit makes the real links from the slots.
  std::memset(profile, 0, 80);  // the pointer words come from the items' slots
  for (const T_KX_ITEM& item : data.items)
    if (int32_t word = link_word(item); word >= 0) kx_put_u32(profile + 4 * word, 1);
  if (!w.put(profile, KX_PROFILE_BYTES)) return write_failed(7);

  uint8_t rewards[REWARD_BYTES];
  for (int32_t i = 0; i < KX_REWARDS; ++i) kx_item_encode(data.rewards[size_t(i)], rewards + i * KX_ITEM_BYTES);
  if (!w.put(rewards, REWARD_BYTES)) return write_failed(8);
  if (!w.put_i32(data.accuracy_target)) return write_failed(9);
  if (!w.put_i32(data.beast_target)) return write_failed(10);
  if (!w.put_i32(data.energy_target)) return write_failed(11);
  if (!w.put_i32(data.weapon_target)) return write_failed(12);
  uint8_t ids[4 * KX_CHALLENGE_SLOTS];
  for (int32_t i = 0; i < KX_CHALLENGE_SLOTS; ++i)
    kx_put_u32(ids + 4 * i, static_cast<uint32_t>(data.challenge_ids[size_t(i)]));
  if (!w.put(ids, sizeof ids)) return write_failed(13);
  // The count goes ahead of the items because the decoder sizes its list from it.
  if (!w.put_i32(static_cast<int32_t>(data.items.size()))) return write_failed(14);
  for (const T_KX_ITEM& item : data.items) {
    uint8_t b[KX_ITEM_BYTES];
    kx_item_encode(item, b);
    if (!w.put(b, KX_ITEM_BYTES)) return write_failed(15);
  }
  return {};
}

T_KX_SAVE_RESULT kx_save_decode(const T_KX_BYTE_SOURCE& source, T_KX_SAVE_DATA* data) {
  T_READER r{source};
  uint8_t magic[SAVE_MAGIC_BYTES];
  if (!r.get(magic, SAVE_MAGIC_BYTES)) return corrupt(1);
  // The code is the position of the first wrong byte: "-KZ-" fails with 2.
  for (int32_t i = 0; i < SAVE_MAGIC_BYTES; ++i)
    if (magic[i] != static_cast<uint8_t>(KX_SAVE_MAGIC[i])) return {KX_LOAD_NOT_OURS, i};
  std::vector<uint8_t> rest(SAVE_HEAD_BYTES - SAVE_MAGIC_BYTES);
  if (!r.get(rest.data(), static_cast<uint32_t>(rest.size()))) return corrupt(2);
  int32_t version = 0;
  if (!r.get_i32(&version)) return corrupt(3);
  // Only the profile differs between the two versions; the fields after it are read alike.
  if (version != 4 && version != 5) return {KX_LOAD_BAD_VERSION, version};

  T_KX_SAVE_DATA d;
  float seconds = 0.0f;
  uint8_t profile[KX_PROFILE_BYTES];
  if (version == 5) {
    if (!r.get(profile, KX_PROFILE_BYTES)) return corrupt(4);
    seconds = kx_profile_decode(profile, &d.profile);
  } else {
    if (!r.get(profile, KX_PROFILE_V4_BYTES)) return corrupt(4);
    seconds = kx_profile_decode_v4(profile, &d.profile);
  }
  uint8_t rewards[REWARD_BYTES];
  if (!r.get(rewards, REWARD_BYTES)) return corrupt(5);
  for (int32_t i = 0; i < KX_REWARDS; ++i) kx_item_decode(rewards + i * KX_ITEM_BYTES, &d.rewards[size_t(i)]);
  if (!r.get_i32(&d.accuracy_target)) return corrupt(6);
  if (!r.get_i32(&d.beast_target)) return corrupt(7);
  if (!r.get_i32(&d.energy_target)) return corrupt(8);
  if (!r.get_i32(&d.weapon_target)) return corrupt(9);
  uint8_t ids[4 * KX_CHALLENGE_SLOTS];
  if (!r.get(ids, sizeof ids)) return corrupt(10);
  for (int32_t i = 0; i < KX_CHALLENGE_SLOTS; ++i) d.challenge_ids[size_t(i)] = i32_at(ids + 4 * i);
  int32_t count = 0;
  // Checked before resize, since a negative count would turn into a huge size_t and a large one
  // would claim memory before a single item is read.
  if (!r.get_i32(&count) || count < 0 || count > KX_SAVE_MAX_ITEMS) return corrupt(11);
  d.items.resize(size_t(count));
  for (T_KX_ITEM& item : d.items) {
    uint8_t b[KX_ITEM_BYTES];
    if (!r.get(b, KX_ITEM_BYTES)) return corrupt(12);
    kx_item_decode(b, &item);
  }
  // A bad play time belongs to the profile's code 4 but is tested after the reads, so a file that
  // also ends early reports the read that failed. isfinite refuses NaN and infinity.
  if (!(std::isfinite(seconds) && seconds >= 0.0f && double(seconds) <= KX_PLAY_SECONDS_MAX)) return corrupt(4);
  T_KX_SAVE_RESULT checked = kx_save_validate(&d);
  if (!checked.ok()) return checked;
  *data = std::move(d);
  return {};
}
