#include "rules/share/PlaceListFile.h"

#include <cerrno>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/SaveStatus.h"
#include "rules/share/ListWorld.h"

namespace PlaceListFile {
namespace {

// Letters folded to plain lower case, every other run of characters as one hyphen.
std::string Slug(std::string_view text) {
  const std::string plain = Text::ToLower(Text::FoldAccents(text));
  std::string out;
  for (const char c : plain) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (keep) {
      out.push_back(c);
    } else if (!out.empty() && out.back() != '-') {
      out.push_back('-');
    }
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

std::string Reason(int error) {
  switch (SaveStatus::CauseOf(error)) {
    case SaveStatus::Cause::DiskFull:
      return "de schijf is vol";
    case SaveStatus::Cause::NotWritable:
      return "daar mag het spel niet schrijven";
    default:
      return error != 0 ? Text::Format("fout {0}", error) : std::string("onbekende fout");
  }
}

}  // namespace

std::string FileName(const PlaceList& list) {
  constexpr std::string_view kPrefix = "lijst-";
  constexpr std::string_view kExtension = ".json";
  std::string stem = Slug(ListWorld::Key(list.world));
  const std::string title = Slug(list.title);
  if (!title.empty()) stem += "-" + title;
  const size_t room = kMaxNameLength - kPrefix.size() - kExtension.size();
  if (stem.size() > room) stem.resize(room);
  while (!stem.empty() && stem.back() == '-') stem.pop_back();
  return std::string(kPrefix) + stem + std::string(kExtension);
}

Written Write(FileOps& ops, const std::string& folder, const PlaceList& list) {
  Written written;
  written.path = folder.empty() ? FileName(list) : folder + "/" + FileName(list);
  const AtomicFile::Outcome outcome = AtomicFile::Write(ops, written.path, PlaceListText(list, true));
  // A folder that could not be synced still holds the file.
  if (outcome.ok() || outcome.step == AtomicFile::Step::SyncFolder) {
    written.ok = true;
    written.message = "De lijst staat in " + written.path;
    return written;
  }
  const int error = outcome.error;
  Log::Warning("PlaceListFile: cannot write " + written.path + " (errno " + std::to_string(error) + ")");
  written.message = "De lijst kon niet worden bewaard als " + written.path + ": " + Reason(error) + ".";
  return written;
}

ListReading Open(FileOps& ops, const std::string& path, const Box2& bounds,
                 std::optional<QuestionName> expectedWorld) {
  std::string text;
  if (!ops.ReadFile(path, text)) {
    const int error = ops.LastError();
    std::string reason;
    if (error == ENOENT) {
      reason = "Het bestand " + path + " is er niet.";
    } else if (error == EISDIR) {
      reason = path + " is een map, geen lijst.";
    } else if (error == EFBIG) {
      reason = Text::Format("Het bestand is te groot voor een lijst (een lijst is hoogstens {0} KB).",
                            PlaceList::kMaxDocumentBytes / 1024);
    } else {
      reason = "Het bestand " + path + " kon niet worden gelezen (" + Reason(error) + ").";
    }
    return {std::nullopt, std::move(reason)};
  }
  return ReadPlaceList(text, bounds, expectedWorld);
}

}  // namespace PlaceListFile
