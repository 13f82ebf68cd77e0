/*
 * Names the states of a dataset and how rows are changed.
 */
#pragma once

namespace vorne::data {

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class UpdateKind { Modify, Insert, Delete };
enum class UpdateStatus { Unmodified, Modified, Inserted, Deleted };

} // namespace vorne::data
