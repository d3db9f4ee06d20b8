#pragma once
#include <string>

// One edit session of a custom question document (file as for JsonFile): from the start of
// edit mode until the player keeps or discards its edits. Each confirmed edit reaches the
// store's file as it is confirmed (Write), the backup taken at the start stays until the
// player decides, and a session that no decision closed (the program killed or closed in
// edit mode) is asked about at the next start. The open session is a mark in the store
// beside the document, file + ".editing".
namespace EditSession {

// Edit mode starts: the document is backed up and its session marked open. A session of it
// left open (no decision closed it) goes on instead, keeping the backup of its start.
void Begin(const std::string& file);
// The player keeps the edits; the session is closed and written.
void Keep(const std::string& file);
// The player discards them: the backup is put back (JsonFile::Restore), the session is
// closed and written.
void Discard(const std::string& file);
bool IsOpen(const std::string& file);
// Open, left so by an earlier run of the program (not begun by this one), and not put off
// for this run.
bool WasInterrupted(const std::string& file);
// The player puts the decision off: asked again at the next start, the session left open.
void PutOff(const std::string& file);
// Whether the document differs from its backup: an open session without one has nothing
// to decide.
bool HasChanges(const std::string& file);
// Writes the store, so that what was just confirmed survives any end of the program; false
// when it could not be written (the player is told through the save status).
bool Write();

// The key of the session's mark.
std::string MarkKey(const std::string& file);

}  // namespace EditSession
