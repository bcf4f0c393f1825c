#pragma once

#include <string>

// How the update of a resource group is going. Each attempt fires a start, any number of changes, and a success or a
// failure; an update that cannot start fires only the failure. A group is one file, which travels as it is: `name` is
// that file's, and its compressed length is its length.
namespace keepsake {

struct ResourceUpdateStartEventArgs {
    std::string name;
    std::string groupName;
    std::string downloadUri;
    int currentLength = 0;
    int compressedLength = 0;
    int retryCount = 0;
};

struct ResourceUpdateChangedEventArgs {
    std::string name;
    std::string groupName;
    int currentLength = 0;
    int compressedLength = 0;
};

struct ResourceUpdateSuccessEventArgs {
    std::string name;
    std::string groupName;
    int length = 0;
    int compressedLength = 0;
};

struct ResourceUpdateFailureEventArgs {
    std::string name;
    std::string groupName;
    std::string downloadUri;
    /// Another attempt follows while this is below the total.
    int retryCount = 0;
    int totalRetryCount = 0;
    std::string errorMessage;
};

}  // namespace keepsake
