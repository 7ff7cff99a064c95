#pragma once
// Translates between the player-data store and a UserData save buffer, by walking the save's field list
// (SaveFields.h). Build writes the main container and the store's global state (never the event
// container, the run's board, stats and foods, or in-memory values); Fill refills the store's existing
// records, lists and cells in place from a verified root, so whatever watches them keeps watching the
// loaded values.
//
// Fill reads into a scratch store first and takes its values only when the whole buffer could be read: at
// the first content it cannot take (a missing ingamedata or optiondata, a bad language, money or mineral,
// a counter key that is missing or repeated) it logs why and answers false with the store unchanged. What
// a save leaves out (an absent optional table, a stage the table does not have) keeps the store's value.
// It writes only the main container (the mode switch and SetStageIdx aside).

#include <cstdint>
#include <vector>

namespace Quorvane {

namespace Data {
struct UserData;
}

class UserDataSystem;

class SaveDataMapper final {
 public:
  // A finished buffer without file identifier.
  static std::vector<uint8_t> Build(const UserDataSystem& store);
  // root must have passed the verifier.
  static bool Fill(UserDataSystem& store, const Data::UserData& root);
};

}  // namespace Quorvane
