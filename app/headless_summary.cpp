// Placeholder until the application shell lands.
namespace tuvari {
int AppPlaceholder() { return 0; }
}  // namespace tuvari
