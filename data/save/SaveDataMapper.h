#pragma once
// Translates between the player-data store and a UserData save buffer. Build writes the main container and
// the store's global state (never the event container, the run's board, stats and foods, or in-memory
// values); Fill refills the store's existing records, lists and cells in place from a verified root, so
// whatever watches them keeps watching the loaded values.
//
// Fill stops at the first content it cannot take (a missing ingamedata or optiondata, a bad language,
// money or mineral, a counter key that is missing or repeated), logs why and answers false; the steps
// before it stay done. It writes only the main container (the mode switch and SetStageIdx aside).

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
