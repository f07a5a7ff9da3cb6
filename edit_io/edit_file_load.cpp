#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <span>

#include "edit_io/bit_stream.h"
#include "edit_io/edit_file.h"
#include "edit_io/large_buffers.h"
#include "edit_io/load_errors.h"
#include "edit_io/sha256.h"
#include "model/generation.h"

namespace fe {

namespace {

// Checks the header counts against the payload and the sections' room, so
// that no record read below can leave the payload.
int check_counts(const GenerationCodec& codec, ConstPayload payload, std::size_t* players, std::size_t* teams) {
    const GenerationFormat& f = codec.format();
    if (payload.size() < f.player_count_at + 2 || payload.size() < f.team_count_at + 2) return kLoadHeaderBeyondPayload;
    *players = read_u16le(payload.data() + f.player_count_at);
    *teams = read_u16le(payload.data() + f.team_count_at);
    if (*players > codec.player_capacity()) return kLoadTooManyPlayers;
    if (*teams > codec.team_capacity()) return kLoadTooManyTeams;
    if (payload.size() < codec.payload_end(*teams)) return kLoadRecordsBeyondPayload;
    return kLoadOk;
}

// Rebuilds the look-ups and links each player to the first squad that lists it.
void index_and_link(DecodedRecords& records) {
    records.index.rebuild(records.players, records.teams, [&](std::size_t i, SquadPlace place) {
        PlayerEntry& player = records.players[i];
        if (place.team_index < 0) {
            player.shown = 0;
        } else {
            player.team_index = place.team_index;
            player.squad_slot = place.slot;
        }
    });
}

int decode_checked(const GenerationCodec& codec, ConstPayload payload, DecodedRecords& out, DecodeProgress* progress,
                   const PlayerKeep* keep) {
    std::size_t player_count = 0;
    std::size_t team_count = 0;
    if (int error = check_counts(codec, payload, &player_count, &team_count)) return error;

    if (!keep) reserve_large(out.players, player_count);  // a few kept players grow the array as they come
    if (int error = codec.read_player_section(payload, player_count, out.players, progress, keep)) return error;

    out.teams.assign(team_count, TeamEntry{});
    std::size_t cursor = codec.format().teams_start;
    for (TeamEntry& team : out.teams) codec.read_team(payload, cursor, team);

    out.index.rebuild_team_ids(out.teams);  // squad lists and tactics attach by team ID
    cursor = codec.format().squads_start;
    for (std::size_t k = 0; k < team_count; ++k) codec.read_squad_list(payload, cursor, out.teams, out.index);
    cursor = codec.format().tactics_start;
    for (std::size_t k = 0; k < team_count; ++k) codec.read_tactics(payload, cursor, out.teams, out.index);
    if (progress) progress->read_up_to(payload.size());  // the look-ups below read only the records

    index_and_link(out);
    return kLoadOk;
}

int decode_with_progress(int generation, ConstPayload payload, DecodedRecords& out, DecodeProgress* progress,
                         const PlayerKeep* keep = nullptr) {
    out = DecodedRecords{};
    const GenerationCodec* codec = codec_for(generation);
    if (!codec) return kLoadNoCodec;
    int result = kLoadOk;
    try {
        result = decode_checked(*codec, payload, out, progress, keep);
    } catch (const std::bad_alloc&) {
        result = kLoadOutOfMemory;
    }
    if (result != kLoadOk) out = DecodedRecords{};
    return result;
}

}  // namespace

int decode_payload(int generation, ConstPayload payload, DecodedRecords& out) {
    return decode_with_progress(generation, payload, out, nullptr);
}

namespace {

// What a crypter may add around the payload. Ours adds a 24-byte header and an
// 8-byte check; another library may frame the payload more generously. 64 KiB
// leaves it ample room and still refuses at once any file far larger than an
// EDIT file can be.
constexpr std::size_t kCrypterFramingRoom = 64 * 1024;

}  // namespace

std::size_t max_edit_payload_size() {
    std::size_t largest = 0;
    for (int generation = kFirstGeneration; generation <= kLastGeneration; ++generation) {
        if (const GenerationCodec* codec = codec_for(generation))
            largest = std::max(largest, codec->payload_end(codec->team_capacity()));
    }
    return largest;
}

std::size_t max_edit_file_size() {
    static const std::size_t size = max_edit_payload_size() + kCrypterFramingRoom;
    return size;
}

namespace {

// Reads the whole file of at most `max_size` bytes into the storage that
// `storage(size)` provides for it, which is asked for only once the size is
// known and allowed.
template <typename Storage>
ReadOutcome read_bounded_into(const std::filesystem::path& path, std::size_t max_size, Storage storage) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return ReadOutcome::Unreadable;
    if (size > max_size) return ReadOutcome::TooLarge;
    std::ifstream in(path, std::ios::binary);
    if (!in) return ReadOutcome::Unreadable;
    std::uint8_t* data = storage(static_cast<std::size_t>(size));
    if (size > 0 && !in.read(reinterpret_cast<char*>(data), static_cast<std::streamsize>(size)))
        return ReadOutcome::Unreadable;
    // A file that grew after it was sized is not read half-way.
    if (in.peek() != std::ifstream::traits_type::eof()) return ReadOutcome::Unreadable;
    return ReadOutcome::Ok;
}

int load_error_of(ReadOutcome outcome) {
    switch (outcome) {
        case ReadOutcome::Ok: return kLoadOk;
        case ReadOutcome::TooLarge: return kLoadFileTooLarge;
        case ReadOutcome::Unreadable: break;
    }
    return kLoadFileUnreadable;
}

// A file's bytes in storage that nothing fills before the read does.
struct FileBuffer {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    std::span<std::uint8_t> bytes() { return {data.get(), size}; }
};

int read_edit_file_into(const std::filesystem::path& path, FileBuffer& buffer) {
    return load_error_of(read_bounded_into(path, max_edit_file_size(), [&](std::size_t size) {
        buffer.data = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        buffer.size = size;
        prefer_huge_pages(buffer.data.get(), size);
        return buffer.data.get();
    }));
}

}  // namespace

ReadOutcome read_file_bounded(const std::filesystem::path& path, std::size_t max_size,
                              std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    const ReadOutcome outcome = read_bounded_into(path, max_size, [&](std::size_t size) {
        assign_large(bytes, size, std::uint8_t{0});
        return bytes.data();
    });
    if (outcome != ReadOutcome::Ok) bytes.clear();
    return outcome;
}

bool read_whole_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes, std::size_t max_size) {
    return read_file_bounded(path, max_size, bytes) == ReadOutcome::Ok;
}

int read_edit_file(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes) {
    return load_error_of(read_file_bounded(path, max_edit_file_size(), bytes));
}

namespace {

// Creates a descriptor of the generation's set and runs `decrypt` on it;
// null (with the error) when either fails.
template <typename Decrypt>
FileDescriptor decrypt_with(const CrypterLibrary& crypter, int generation, std::size_t file_size, int* error,
                            Decrypt decrypt) {
    if (file_size > std::numeric_limits<std::uint32_t>::max()) {
        *error = kLoadFileTooLarge;
        return nullptr;
    }
    const CrypterSet& set = crypter.set_for(generation);
    FileDescriptor descriptor = set.create();
    if (!descriptor) {
        *error = kLoadNoDescriptor;
        return nullptr;
    }
    decrypt(set, descriptor, static_cast<std::uint32_t>(file_size), crypter.key_for(generation));
    if (!descriptor_payload(descriptor)) {
        set.destroy(descriptor);
        *error = kLoadDecryptFailed;
        return nullptr;
    }
    *error = kLoadOk;
    return descriptor;
}

}  // namespace

FileDescriptor decrypt_file(const CrypterLibrary& crypter, int generation, std::span<const std::uint8_t> file_bytes,
                            std::size_t* payload_length, int* error) {
    *payload_length = 0;
    const auto decrypt = [&](const CrypterSet& set, FileDescriptor descriptor, std::uint32_t size, const void* key) {
        if (set.decrypt_with_length) {
            set.decrypt_with_length(descriptor, file_bytes.data(), size, key);
        } else {
            set.decrypt(descriptor, file_bytes.data(), key);
        }
    };
    FileDescriptor descriptor = decrypt_with(crypter, generation, file_bytes.size(), error, decrypt);
    if (!descriptor) return nullptr;
    // A library that cannot tell the payload length is trusted to have
    // produced no more than the file's own size.
    const CrypterSet& set = crypter.set_for(generation);
    *payload_length = set.payload_length ? set.payload_length(descriptor) : file_bytes.size();
    return descriptor;
}

FileDescriptor decrypt_file_in_place(const CrypterLibrary& crypter, int generation, std::span<std::uint8_t> file_bytes,
                                     std::size_t* payload_length, int* error) {
    const CrypterSet& set = crypter.set_for(generation);
    if (!set.decrypt_in_place || !set.payload_length) return decrypt_file(crypter, generation, file_bytes, payload_length, error);
    *payload_length = 0;
    const auto decrypt = [&](const CrypterSet& s, FileDescriptor descriptor, std::uint32_t size, const void* key) {
        s.decrypt_in_place(descriptor, file_bytes.data(), size, key);
    };
    FileDescriptor descriptor = decrypt_with(crypter, generation, file_bytes.size(), error, decrypt);
    if (!descriptor) return nullptr;
    // The payload must lie inside the file bytes, or its reads would leave them.
    const std::uint8_t* payload = descriptor_payload(descriptor);
    const std::uint8_t* end = file_bytes.data() + file_bytes.size();
    const std::size_t length = set.payload_length(descriptor);
    if (payload < file_bytes.data() || payload > end || length > static_cast<std::size_t>(end - payload)) {
        set.destroy(descriptor);
        *error = kLoadDecryptFailed;
        return nullptr;
    }
    *payload_length = length;
    return descriptor;
}

void release_file(EditorState& state, const CrypterLibrary& crypter) {
    if (state.Descriptor) crypter.set_for(state.DescriptorGeneration).destroy(state.Descriptor);
    state.Descriptor = nullptr;
    state.KeyObject = nullptr;
    state.PayloadLength = 0;
    state.FileBytes.clear();
    state.FileBytes.shrink_to_fit();
    state.LoadedPayload.clear();
    state.LoadedPayload.shrink_to_fit();
    state.Players.clear();
    state.Teams.clear();
    state.PlayerCount = 0;
    state.TeamCount = 0;
    state.Index.clear();
}

std::string loaded_file_sha256(const EditorState& state, const std::filesystem::path& path) {
    const std::vector<std::uint8_t>& loaded = state.FileBytes;
    const MutablePayload payload = loaded_payload(state);
    const std::uint8_t* begin = loaded.data();
    const bool in_place = !payload.empty() && payload.data() >= begin && payload.data() < begin + loaded.size();
    if (!in_place) return sha256_hex(loaded);
    const std::size_t payload_at = static_cast<std::size_t>(payload.data() - begin);
    const std::size_t payload_end = payload_at + payload.size();

    std::error_code ec;
    if (std::filesystem::file_size(path, ec) != loaded.size() || ec) return {};
    std::ifstream in(path, std::ios::binary);
    Sha256 digest;
    std::vector<std::uint8_t> piece(1 << 16);
    std::size_t offset = 0;
    while (offset < loaded.size()) {
        const std::size_t n = std::min(piece.size(), loaded.size() - offset);
        if (!in.read(reinterpret_cast<char*>(piece.data()), static_cast<std::streamsize>(n))) return {};
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t at = offset + k;
            if ((at < payload_at || at >= payload_end) && piece[k] != loaded[at]) return {};
        }
        digest.update({piece.data(), n});
        offset += n;
    }
    return to_hex(digest.finish());
}

MutablePayload loaded_payload(const EditorState& state) {
    if (!state.Descriptor) return {};
    return {descriptor_payload(state.Descriptor), state.PayloadLength};
}

namespace {

void adopt_records(EditorState& state, DecodedRecords&& records) {
    state.Players = std::move(records.players);
    state.Teams = std::move(records.teams);
    state.Index = std::move(records.index);
    state.PlayerCount = static_cast<int>(state.Players.size());
    state.TeamCount = static_cast<int>(state.Teams.size());
}

int load_into(EditorState& state, const CrypterLibrary& crypter, int generation, const std::filesystem::path& path,
              LoadView* view) {
    if (view) view->load_beginning(generation);
    if (!codec_for(generation)) return kLoadNoCodec;
    // A temporary file of ours may be cut short or never have been finished.
    if (is_save_leftover(path)) return kLoadSaveLeftover;
    if (int error = read_edit_file(path, state.FileBytes)) return error;
    int error = kLoadOk;
    state.Descriptor = decrypt_file_in_place(crypter, generation, state.FileBytes, &state.PayloadLength, &error);
    if (!state.Descriptor) return error;
    state.DescriptorGeneration = generation;
    state.KeyObject = crypter.key_for(generation);
    if (view) view->decoding_generation(generation);

    DecodedRecords records;
    if (int decode_error = decode_payload(generation, loaded_payload(state), records)) return decode_error;
    adopt_records(state, std::move(records));
    return kLoadOk;
}

// Gives the payload's pages back to the system behind the decoding, a
// quarter of a megabyte at a time, so that the records growing and the
// payload shrinking never count at their full sizes together.
class ReleaseBehind final : public DecodeProgress {
public:
    explicit ReleaseBehind(MutablePayload payload) : payload_(payload) {}
    // The buffer is freed after the decoding: what was handed back must not
    // come back as huge pages when the allocator hands the room out again in
    // small pieces.
    ~ReleaseBehind() override { release_pages_before_free(payload_.data(), released_); }
    void read_up_to(std::size_t offset) override {
        constexpr std::size_t kStep = std::size_t{256} << 10;
        if (offset < payload_.size() && offset - released_ < kStep) return;
        release_pages(payload_.data() + released_, offset - released_);
        released_ = offset;
    }

private:
    MutablePayload payload_;
    std::size_t released_ = 0;
};

// Destroys a descriptor when the scope ends, however it ends.
struct DescriptorOwner {
    const CrypterSet& set;
    FileDescriptor descriptor;
    ~DescriptorOwner() {
        if (descriptor) set.destroy(descriptor);
    }
};

// Decodes the records of the file read into `file` for `generation`.
// `*bytes_spent` turns true once `file` no longer holds the bytes as read: a
// key decrypted them (in place, or into the library's copy, for which the
// buffer is given up). With `keep`, only the players it accepts are kept.
int records_from(EditorState& state, const CrypterLibrary& crypter, int generation, FileBuffer& file,
                 bool* bytes_spent, const PlayerKeep* keep) {
    if (!codec_for(generation)) return kLoadNoCodec;
    std::size_t length = 0;
    int error = kLoadOk;
    const DescriptorOwner owner{crypter.set_for(generation),
                                decrypt_file_in_place(crypter, generation, file.bytes(), &length, &error)};
    if (!owner.descriptor) return error;  // the bytes are as they were
    *bytes_spent = true;
    std::uint8_t* payload = descriptor_payload(owner.descriptor);
    const bool in_place = payload >= file.data.get() && payload < file.data.get() + file.size;
    if (!in_place) file = {};  // the library decrypted into a copy of its own
    ReleaseBehind release({payload, length});

    DecodedRecords records;
    if (int decode_error =
            decode_with_progress(generation, {payload, length}, records, in_place ? &release : nullptr, keep))
        return decode_error;
    adopt_records(state, std::move(records));
    state.PayloadLength = length;
    return kLoadOk;
}

// Reads the file once and tries each generation on its bytes, reading it
// again only after a fitting key was spent on a payload that failed.
int read_records_trying(EditorState& state, const CrypterLibrary& crypter, std::span<const int> generations,
                        const std::filesystem::path& path, std::string* sha256, const PlayerKeep* keep) {
    if (is_save_leftover(path)) return kLoadSaveLeftover;
    FileBuffer file;
    if (int error = read_edit_file_into(path, file)) return error;
    const std::string hash = sha256 ? sha256_hex(file.bytes()) : std::string();
    bool bytes_spent = false;
    int result = kLoadNoGenerationFits;
    for (int generation : generations) {
        if (bytes_spent) {
            file = {};
            if (int error = read_edit_file_into(path, file)) return error;
            if (sha256 && sha256_hex(file.bytes()) != hash) return kLoadFileUnreadable;
            bytes_spent = false;
        }
        state.GameVersion = generation;
        result = records_from(state, crypter, generation, file, &bytes_spent, keep);
        if (result == kLoadOk || fails_for_every_generation(result)) break;
    }
    if (result == kLoadOk && sha256) *sha256 = hash;
    return result;
}

int read_records_guarded(EditorState& state, const CrypterLibrary& crypter, std::span<const int> generations,
                         const std::filesystem::path& path, std::string* sha256, const PlayerKeep* keep = nullptr) {
    release_file(state, crypter);
    if (sha256) sha256->clear();
    int result = kLoadOk;
    try {
        result = read_records_trying(state, crypter, generations, path, sha256, keep);
    } catch (const std::bad_alloc&) {
        result = kLoadOutOfMemory;
    }
    if (result != kLoadOk) {
        release_file(state, crypter);
        if (sha256) sha256->clear();
    }
    return result;
}

}  // namespace

int read_edit_records(EditorState& state, const CrypterLibrary& crypter, int generation,
                      const std::filesystem::path& path, std::string* sha256) {
    return read_edit_records_keeping(state, crypter, generation, path, nullptr, sha256);
}

int read_edit_records_keeping(EditorState& state, const CrypterLibrary& crypter, int generation,
                              const std::filesystem::path& path, const PlayerKeep* keep, std::string* sha256) {
    state.GameVersion = generation;
    if (!codec_for(generation)) {
        release_file(state, crypter);
        if (sha256) sha256->clear();
        return kLoadNoCodec;
    }
    return read_records_guarded(state, crypter, {&generation, 1}, path, sha256, keep);
}

int read_edit_records_of_first_fitting(EditorState& state, const CrypterLibrary& crypter,
                                       std::span<const int> generations, const std::filesystem::path& path,
                                       std::string* sha256) {
    const int result = read_records_guarded(state, crypter, generations, path, sha256);
    return result == kLoadOk || fails_for_every_generation(result) ? result : kLoadNoGenerationFits;
}

int load_edit_file(EditorState& state, const CrypterLibrary& crypter, int generation, const std::filesystem::path& path,
                   LoadView* view) {
    state.GameVersion = generation;
    state.BackupPending = true;
    release_file(state, crypter);

    int result = kLoadOk;
    try {
        result = load_into(state, crypter, generation, path, view);
    } catch (const std::bad_alloc&) {
        result = kLoadOutOfMemory;
    }
    if (result != kLoadOk) {
        release_file(state, crypter);
        if (view) view->load_failed(result);
        return result;
    }
    if (view) view->load_completed();
    return kLoadOk;
}

}  // namespace fe
