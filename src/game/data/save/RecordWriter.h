// A component whose state is saved. It keeps that state in a sub-record of its own.
#pragma once

struct MainRecord;

class RecordWriter {
 public:
  virtual ~RecordWriter() = default;

  // Always sets the sub-record, also when the state is at its defaults.
  virtual void WriteRecord(MainRecord& record) = 0;
  // Keeps what it has wherever the sub-record or a field is absent. Must not mark the save dirty.
  virtual void ReadRecord(const MainRecord& record) = 0;
};
