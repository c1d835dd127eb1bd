/*
 * Checks two promises of the database on real files in a temporary folder: a failed transaction
 * leaves no trace while the one around it survives, and a damaged file is kept under another name
 * while an empty database takes its place.
 */
#include <gmock/gmock.h>

#include "engine/base/Files.h"
#include "platform/wire/Database.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace platform {
namespace {

constexpr const char* Schema = "CREATE TABLE IF NOT EXISTS notes (text TEXT)";

TEST(Database, UndoesOnlyTheTransactionThatFailed) {
  const TempFolder folder;
  Database database(folder / "a.db", Schema);
  // The length is given because the text holds a NUL, where a plain literal would end. The last
  // byte is not valid UTF-8.
  const std::string awkward("'); DROP TABLE notes; --\0\xFF", 26);
  const auto addAndFail = [&] {
    // This insert succeeds, and the next fails for want of a table, so there is something to undo.
    database.Run("INSERT INTO notes VALUES ('undone')");
    database.Run("INSERT INTO nowhere VALUES (1)");
  };
  // The inner failure is caught inside the outer transaction, which goes on to commit its own row.
  database.Transaction([&] {
    database.Run("INSERT INTO notes VALUES (?)", {awkward});
    EXPECT_THROW(database.Transaction(addAndFail), DatabaseError);
  });
  EXPECT_THROW(database.Transaction(addAndFail), DatabaseError);

  const auto rows = database.Query("SELECT text FROM notes");
  ASSERT_EQ(rows.size(), 1);
  EXPECT_EQ(rows[0][0].Text(), awkward);
}

TEST(Database, SetsEachDamagedFileAsideAsItWas) {
  const TempFolder folder;
  // The temporary database closes at the end of the statement, before its file is read. The long
  // text spreads over several pages.
  Database(folder / "a.db", Schema).Run("INSERT INTO notes VALUES (?)", {std::string(20'000, 'x')});
  std::string torn = engine::ReadFile(folder / "a.db");
  // Zeroes the second half and keeps the length, so the header at the front still looks right. The
  // other sample has no valid header at all.
  torn.replace(torn.size() / 2, torn.size() / 2, torn.size() / 2, '\0');
  const std::string damaged[] = {torn, std::string(5000, '?')};

  LogCapture log;
  for (const std::string& bytes : damaged) {
    folder.Write("a.db", bytes);
    EXPECT_TRUE(Database(folder / "a.db", Schema).Query("SELECT * FROM notes").empty());
    EXPECT_THAT(log.Take(), testing::ElementsAre(testing::HasSubstr("set aside")));
  }
  // A comparison inside EXPECT_TRUE keeps a failure from printing the files' bytes.
  EXPECT_TRUE(engine::ReadFile(folder / "a.db.damaged-1") == damaged[0]);
  EXPECT_TRUE(engine::ReadFile(folder / "a.db.damaged-2") == damaged[1]);
}

}  // namespace
}  // namespace platform
