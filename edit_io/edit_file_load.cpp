#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <memory>
#include <new>
#include <span>
#include <utility>

#include "edit_io/bit_stream.h"
#include "edit_io/edit_file.h"
#include "edit_io/load_errors.h"
#include "model/generation.h"
#include "platform/fault_guard.h"
#include "platform/large_buffers.h"
#include "support/sha256.h"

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

// Far above any generation's sections (11 MB) plus any crypter's framing:
// the bound is there to refuse a file of gigabytes before reading it, not to
// judge the format (a payload may carry bytes after its last section).
constexpr std::size_t kEditFileSizeLimit = std::size_t{64} << 20;

// Zeroed bytes after the file's in memory: a library that trusts its own
// header and reads a little past a short file finds zeros, not a fault.
constexpr std::size_t kFileMargin = std::size_t{64} << 10;

// The payload's pages are probed this far apart: no system has smaller pages.
constexpr std::size_t kProbeStep = 4096;

}  // namespace

std::size_t max_edit_payload_size() {
    std::size_t largest = 0;
    for (int generation = kFirstGeneration; generation <= kLastGeneration; ++generation) {
        if (const GenerationCodec* codec = codec_for(generation))
            largest = std::max(largest, codec->payload_end(codec->team_capacity()));
    }
    return largest;
}

std::size_t max_edit_file_size() { return kEditFileSizeLimit; }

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

// A file's bytes, then kFileMargin zeros, in storage that nothing else
// fills before the read does.
struct FileBuffer {
    std::unique_ptr<std::uint8_t[]> data;
    std::size_t size = 0;
    std::span<std::uint8_t> bytes() { return {data.get(), size}; }
};

int read_edit_file_into(const std::filesystem::path& path, FileBuffer& buffer) {
    return load_error_of(read_bounded_into(path, max_edit_file_size(), [&](std::size_t size) {
        buffer.data = std::make_unique_for_overwrite<std::uint8_t[]>(size + kFileMargin);
        buffer.size = size;
        prefer_huge_pages(buffer.data.get(), size + kFileMargin);
        std::memset(buffer.data.get() + size, 0, kFileMargin);
        return buffer.data.get();
    }));
}

// The same into the state, for a file kept to be saved.
int read_kept_file(const std::filesystem::path& path, EditorState& state) {
    state.FileSize = 0;
    const int error = load_error_of(read_bounded_into(path, max_edit_file_size(), [&](std::size_t size) {
        assign_large(state.FileBytes, size + kFileMargin, std::uint8_t{0});
        state.FileSize = size;
        return state.FileBytes.data();
    }));
    if (error) {
        std::vector<std::uint8_t>().swap(state.FileBytes);
        state.FileSize = 0;
    }
    return error;
}

}  // namespace

int load_error_of(ReadOutcome outcome) {
    switch (outcome) {
        case ReadOutcome::Ok: return kLoadOk;
        case ReadOutcome::TooLarge: return kLoadFileTooLarge;
        case ReadOutcome::Unreadable: break;
    }
    return kLoadFileUnreadable;
}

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

int read_edit_file(const std::filesystem::path& path, EditFileBytes& bytes) {
    bytes = {};
    const int error = load_error_of(read_bounded_into(path, max_edit_file_size(), [&](std::size_t size) {
        assign_large(bytes.storage, size + kFileMargin, std::uint8_t{0});
        bytes.size = size;
        return bytes.storage.data();
    }));
    if (error) bytes = {};
    return error;
}

void destroy_descriptor(const CrypterSet& set, FileDescriptor descriptor) {
    if (!descriptor) return;
    // A library that faults here has lost its descriptor: it is dropped.
    guard_faults([&] { set.destroy(descriptor); });
}

int records_extent(int generation, const std::uint8_t* payload, std::size_t bound, std::size_t* extent) {
    const GenerationCodec* codec = codec_for(generation);
    if (!codec) return kLoadNoCodec;
    std::size_t players = 0;
    std::size_t teams = 0;
    int result = kLoadOk;
    if (const int fault = guard_faults([&] { result = check_counts(*codec, {payload, bound}, &players, &teams); }))
        return fault;
    if (result == kLoadOk) *extent = codec->payload_end(teams);
    return result;
}

namespace {

// Touches every page of the payload, reading each and writing back what it
// read, under the fault guard: a payload that is not all there, or not
// writable, fails here with the fault's code, not later in the decoding or
// the saving, whose objects a fault could not unwind.
int probe_payload(std::uint8_t* payload, std::size_t length) {
    if (length == 0) return kLoadOk;
    return guard_faults([&] {
        volatile std::uint8_t* bytes = payload;
        for (std::size_t at = 0; at < length; at += kProbeStep) bytes[at] = bytes[at];
        bytes[length - 1] = bytes[length - 1];
    });
}

bool lies_inside(const std::uint8_t* payload, std::size_t length, std::span<const std::uint8_t> bytes) {
    const std::uint8_t* end = bytes.data() + bytes.size();
    return payload >= bytes.data() && payload <= end && length <= static_cast<std::size_t>(end - payload);
}

}  // namespace

FileDescriptor decrypt_file(const CrypterLibrary& crypter, int generation, std::span<std::uint8_t> file_bytes,
                            std::size_t* payload_length, int* error) {
    *payload_length = 0;
    if (file_bytes.size() > std::numeric_limits<std::uint32_t>::max()) {
        *error = kLoadFileTooLarge;
        return nullptr;
    }
    const auto size = static_cast<std::uint32_t>(file_bytes.size());
    const CrypterSet& set = crypter.set_for(generation);
    const void* key = crypter.key_for(generation);
    const bool in_place = set.decrypt_in_place && set.payload_length;
    FileDescriptor descriptor = nullptr;
    if (const int fault = guard_faults([&] { descriptor = set.create(); })) {
        *error = fault;
        return nullptr;
    }
    if (!descriptor) {
        *error = kLoadNoDescriptor;
        return nullptr;
    }
    std::uint8_t* payload = nullptr;
    std::size_t length = 0;
    int result = guard_faults([&] {
        if (in_place) {
            set.decrypt_in_place(descriptor, file_bytes.data(), size, key);
        } else if (set.decrypt_with_length) {
            set.decrypt_with_length(descriptor, file_bytes.data(), size, key);
        } else {
            set.decrypt(descriptor, file_bytes.data(), key);
        }
        payload = descriptor_payload(descriptor);
        if (payload && set.payload_length) length = set.payload_length(descriptor);
    });
    if (result == kLoadOk && !payload) result = kLoadDecryptFailed;
    // Without the library's word for it, the payload is what the header's
    // counts imply, and no larger than the file it came from.
    if (result == kLoadOk && !set.payload_length) result = records_extent(generation, payload, size, &length);
    // Decrypted in place, the payload must lie inside the file bytes.
    if (result == kLoadOk && in_place && !lies_inside(payload, length, file_bytes)) result = kLoadDecryptFailed;
    if (result == kLoadOk) result = probe_payload(payload, length);
    if (result != kLoadOk) {
        destroy_descriptor(set, descriptor);
        *error = result;
        return nullptr;
    }
    *error = kLoadOk;
    *payload_length = length;
    return descriptor;
}

void release_file(EditorState& state, const CrypterLibrary& crypter) {
    if (state.Descriptor) destroy_descriptor(crypter.set_for(state.DescriptorGeneration), state.Descriptor);
    state.Descriptor = nullptr;
    state.KeyObject = nullptr;
    state.PayloadLength = 0;
    state.PayloadLengthKnown = true;
    state.FileBytes.clear();
    state.FileBytes.shrink_to_fit();
    state.FileSize = 0;
    state.LoadedPayload.clear();
    state.LoadedPayload.shrink_to_fit();
    state.Players.clear();
    state.Teams.clear();
    state.PlayerCount = 0;
    state.TeamCount = 0;
    state.Index.clear();
}

std::string loaded_file_sha256(const EditorState& state, const std::filesystem::path& path) {
    const std::span<const std::uint8_t> loaded(state.FileBytes.data(), std::min(state.FileSize, state.FileBytes.size()));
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

// Destroys a descriptor when the scope ends, unless it was handed on.
struct DescriptorOwner {
    const CrypterSet& set;
    FileDescriptor descriptor;
    ~DescriptorOwner() { destroy_descriptor(set, descriptor); }
    FileDescriptor release() { return std::exchange(descriptor, nullptr); }
};

// Where the file's bytes are read to: the state's FileBytes when the file is
// kept for saving, else a buffer of their own that nothing fills before the
// read (and that is given up once the library decrypted into a copy).
class FileStore {
public:
    FileStore(EditorState& state, bool keep_file) : state_(state), keep_file_(keep_file) {}

    int read(const std::filesystem::path& path) {
        drop();
        if (keep_file_) return read_kept_file(path, state_);
        return read_edit_file_into(path, buffer_);
    }
    std::span<std::uint8_t> bytes() {
        return keep_file_ ? std::span<std::uint8_t>(state_.FileBytes.data(), state_.FileSize) : buffer_.bytes();
    }
    bool holds(const std::uint8_t* at) {
        const std::span<std::uint8_t> all = bytes();
        return at >= all.data() && at < all.data() + all.size();
    }
    void drop() {
        if (keep_file_) {
            std::vector<std::uint8_t>().swap(state_.FileBytes);
            state_.FileSize = 0;
        } else {
            buffer_ = {};
        }
    }

private:
    EditorState& state_;
    bool keep_file_;
    FileBuffer buffer_;
};

// Passes on to the view only what a generation whose key decrypted the file
// does: trying a key that does not fit is no load the view should show.
class FittingKeyView final : public LoadView {
public:
    explicit FittingKeyView(LoadView* view) : view_(view) {}
    void decoding_generation(int generation) override {
        if (!view_) return;
        view_->load_beginning(generation);
        view_->decoding_generation(generation);
    }

private:
    LoadView* view_;
};

// Whether a failure came after the generation's key decrypted the file: it
// is then the content's failure, not the key's.
bool key_fitted(int code) { return code != kLoadNoDescriptor && code != kLoadDecryptFailed && code != kLoadNoCodec; }

// One generation's try on the bytes in `file`. `*bytes_spent` turns true once
// `file` no longer holds the bytes as read: a key decrypted them (in place,
// or into the library's copy).
int try_generation(EditorState& state, const CrypterLibrary& crypter, const LoadRequest& request, int generation,
                   FileStore& file, LoadView* view, bool* bytes_spent) {
    if (!codec_for(generation)) return kLoadNoCodec;
    std::size_t length = 0;
    int error = kLoadOk;
    DescriptorOwner owner{crypter.set_for(generation), decrypt_file(crypter, generation, file.bytes(), &length, &error)};
    if (!owner.descriptor) {
        // The bytes are as they were. A key that decrypted a payload whose
        // counts then failed (a library that does not give the length) did fit.
        if (key_fitted(error) && view) view->decoding_generation(generation);
        return error;
    }
    *bytes_spent = true;
    if (view) view->decoding_generation(generation);
    std::uint8_t* payload = descriptor_payload(owner.descriptor);
    const bool in_place = file.holds(payload);
    if (!request.keep_file && !in_place) file.drop();  // the library decrypted into a copy of its own
    ReleaseBehind release({payload, length});
    DecodeProgress* progress = !request.keep_file && in_place ? &release : nullptr;

    DecodedRecords records;
    // A file kept for saving keeps every player: saving writes them by their
    // place in the array.
    const PlayerKeep* keep = request.keep_file ? nullptr : request.keep_players;
    if (int decode_error = decode_with_progress(generation, {payload, length}, records, progress, keep))
        return decode_error;
    adopt_records(state, std::move(records));
    state.PayloadLength = length;
    state.PayloadLengthKnown = crypter.set_for(generation).payload_length != nullptr;
    if (request.keep_file) {
        state.Descriptor = owner.release();
        state.DescriptorGeneration = generation;
        state.KeyObject = crypter.key_for(generation);
    }
    return kLoadOk;
}

// Reads the file once and tries each generation on its bytes, reading it
// again only after a fitting key was spent on a payload that failed (and then
// it must hash as before, else it changed meanwhile). When none loads it,
// the failure is that of the first generation whose key fitted (the
// content's code, say too many teams), else kLoadNoGenerationFits.
int load_trying(EditorState& state, const CrypterLibrary& crypter, const std::filesystem::path& path,
                const LoadRequest& request, std::span<const int> generations, LoadView* view, std::string* sha256) {
    if (generations.size() == 1 && !codec_for(generations.front())) return kLoadNoCodec;
    // A temporary file of ours may be cut short or never have been finished.
    if (is_save_leftover(path)) return kLoadSaveLeftover;
    FileStore file(state, request.keep_file);
    if (int error = file.read(path)) return error;
    if (request.hash) *sha256 = sha256_hex(file.bytes());
    bool bytes_spent = false;
    int result = kLoadNoGenerationFits;
    int content_failure = kLoadOk;
    for (int generation : generations) {
        if (bytes_spent) {
            if (int error = file.read(path)) return error;
            if (request.hash && sha256_hex(file.bytes()) != *sha256) return kLoadFileUnreadable;
            bytes_spent = false;
        }
        if (generations.size() > 1) state.GameVersion = generation;
        result = try_generation(state, crypter, request, generation, file, view, &bytes_spent);
        if (result == kLoadOk || fails_for_every_generation(result)) return result;
        if (content_failure == kLoadOk && key_fitted(result)) content_failure = result;
    }
    if (generations.size() == 1) return result;
    return content_failure != kLoadOk ? content_failure : kLoadNoGenerationFits;
}

}  // namespace

std::vector<int> generations_named(int generation) {
    if (generation != 0) return {generation};
    return {kGenerationsNewestFirst.begin(), kGenerationsNewestFirst.end()};
}

LoadResult load_edit_file(EditorState& state, const CrypterLibrary& crypter, const std::filesystem::path& path,
                          const LoadRequest& request) {
    const std::vector<int> generations =
        request.generations.empty() ? generations_named(0) : request.generations;
    const bool detecting = generations.size() > 1;
    const int previous_generation = state.GameVersion;
    if (!detecting) state.GameVersion = generations.front();
    if (request.keep_file) state.BackupPending = true;
    release_file(state, crypter);
    FittingKeyView fitting_key_view(request.view);
    LoadView* view = detecting ? &fitting_key_view : request.view;
    if (view && !detecting) view->load_beginning(generations.front());

    LoadResult result;
    try {
        result.code = load_trying(state, crypter, path, request, generations, view, &result.sha256);
    } catch (const std::bad_alloc&) {
        result.code = kLoadOutOfMemory;
    }
    if (result.code != kLoadOk) {
        release_file(state, crypter);
        result.sha256.clear();
        if (detecting) state.GameVersion = previous_generation;
        if (request.view) request.view->load_failed(result.code);
        return result;
    }
    if (request.view) request.view->load_completed();
    return result;
}

}  // namespace fe
