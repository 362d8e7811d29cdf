#pragma once
// Whole-file reads and safe writes for the synthesiser's recipes and stored clips.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace synth {

/// The whole file's bytes, or nullopt when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

/// Writes `bytes` to a temporary name beside `path`, flushes it to the disk and renames it over
/// `path`, so that a crash never leaves a half-written file under the real name. Creates missing
/// folders. Returns false (and leaves no temporary file) when any step fails.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::byte> bytes);

}  // namespace synth
