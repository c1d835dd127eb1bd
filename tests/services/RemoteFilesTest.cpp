/*
 * Checks that paths under "/stallory/" are served from the folder "Remote" of the content, and
 * that paths leading out of it, or to no file, find nothing.
 */
#include <gtest/gtest.h>

#include "services/RemoteFiles.h"
#include "tests/support/TempFolder.h"

TEST(RemoteFiles, ServesItsFolderAndNothingElse) {
  TempFolder content;
  content.Write("Remote/runtime/runtime_base.json", "{}");
  content.Write("private.json", "private");
  const services::RemoteFiles files(content.Path());

  const auto document = files.Find("/stallory/runtime/runtime_base.json");
  ASSERT_TRUE(document);
  EXPECT_EQ(document->Bytes, "{}");
  EXPECT_EQ(document->ContentType, "application/json");

  // An absolute path would replace the folder it is joined to, a NUL would end the name early for
  // the system's file calls, and 5000 letters exceed the usual limit for a name, which gives an
  // error other than "not found".
  const std::string refused[] = {
      "/stallory/../private.json",
      "/stallory/runtime/../../private.json",
      "/stallory/" + (content / "private.json").string(),
      std::string("/stallory/runtime/runtime_base.json") + '\0' + ".png",
      "/stallory/" + std::string(5000, 'a'),
      "/stallory/runtime",
      "/stallory/missing.json",
      "/runtime/runtime_base.json",
  };
  for (const std::string& path : refused) EXPECT_FALSE(files.Find(path)) << path;
}
