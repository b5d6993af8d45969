// Version text shown by --version.
namespace rb {
const char* VersionText() {
    return "Runblade 0.1";
}
}  // namespace rb
