#include "engine/prefs/FileOps.h"

namespace {
FileOps*& DataFolderOps() {
  static FileOps* ops = nullptr;
  return ops;
}
}  // namespace

FileOps& FileOps::ForDataFolder() { return DataFolderOps() ? *DataFolderOps() : System(); }

void FileOps::UseForDataFolder(FileOps* ops) { DataFolderOps() = ops; }
